#pragma once
#include <cstdint>

#include "net/WebSocketCallback.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The server's clock on the device: asked over the socket ("get_time"), advanced with real time
// between answers, -1 while unknown. Kept across scene loads; the first one is the instance.
class ZenithTime : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        int64_t serverSeconds = 0;
        float accumulator = 0.0f;
        bool synchronized = false;
        Engine::Ref<ZenithTime> instance;
        Engine::Event<> Lost;
        Engine::Event<> Restored;
        Engine::Event<> Synchronized;
        int64_t lastKnownServerTime = -1;
        float lastKnownStamp = -1.0f;
        int64_t secondsSinceLastVisit = 0;
    };
    static constexpr float ResyncSeconds = 1200.0f;
    // Server seconds of the last synchronisation, kept as text (64-bit).
    static constexpr const char* kLastVisitKey = "_last-visited-time-in-seconds";

    static ZenithTime* Instance();
    static Statics& S();
    static Engine::Event<>& Lost() { return S().Lost; }
    static Engine::Event<>& Restored() { return S().Restored; }
    static Engine::Event<>& Synchronized() { return S().Synchronized; }

    static int64_t ServerNowSeconds();
    static Engine::DateTime ServerNowDate();
    static Engine::DateTime ServerNowLocalDate();
    static bool IsSynchronized() { return ServerNowSeconds() > 0; }
    static int64_t ServerSecondsOrLast();
    static bool HasServerOrLast() { return ServerSecondsOrLast() > 0; }
    static int64_t NowSecondsOrEstimate();
    static bool HasServerOrEstimate() { return NowSecondsOrEstimate() > 0; }
    static int64_t SecondsSinceLastVisit() { return S().secondsSinceLastVisit; }
    static void SetSecondsSinceLastVisit(int64_t v) { S().secondsSinceLastVisit = v; }
    // Parses a 64-bit integer text; anything else changes nothing.
    static void ApplyServerTime(const std::string& text);

    void Resync();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Routine Sync();
    void OnGetTimeReply(const Engine::Json* data);

    bool duplicate_ = false;
    int64_t previousNow_ = -1;
    int32_t requestId_ = 0;
    bool waiting_ = false;
    Engine::RoutineHandle sync_;
    WebSocketCallback getTime_;
    Engine::Event<const std::string&>::Token serverTimeToken_ = 0;
};

}  // namespace Quillory
