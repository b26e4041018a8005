#pragma once
#include <cstdint>

#include "net/WebSocketCallback.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

enum class LossReason : int32_t { None = -1, SimpleLoss = 0, SameIDConnected = 1 };

// Watches the socket every frame: a loss is recovered quietly where allowed, otherwise the session
// restarts through the sign-in scene. Kept across scene loads; the first one is the instance.
class ConnectionLostChecker : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<ConnectionLostChecker> instance;
        LossReason reason = LossReason::None;
        bool hasBeenOpen = false;
        bool reportingEnabled = false;
    };

    static ConnectionLostChecker* Instance();
    static LossReason Reason();
    static void SetReason(LossReason reason);
    static bool HasBeenOpen();
    static bool ReportingEnabled();
    // Also clears HasBeenOpen.
    static void SetReportingEnabled(bool on);
    static bool InMatch();
    static bool PoorMatchConnection();

    // The socket is closed now and was not in the previous frame.
    bool JustClosed() const;
    bool Suppressed() const { return suppressed_; }
    void SetSuppressed(bool v) { suppressed_ = v; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckConnectionLost();
    bool duplicate_ = false;
    bool wasOpen_ = false;
    bool wasClosed_ = false;
    bool suppressed_ = false;
    WebSocketCallback expired_;
};

}  // namespace Quillory
