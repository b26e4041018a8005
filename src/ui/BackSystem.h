#pragma once
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "ui/BackHandler.h"

namespace Quillory::UI {

// Runs the newest live back handler on each release of the back (Escape) key. One per world,
// surviving scene loads.
class BackSystem : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<BackSystem> instance;
    };

    static constexpr const char* kObjectName = "Hollwyke.BackSystem";

    // The scene's back system, or a new one, created on first use.
    static BackSystem* Instance();
    static void Init() { Instance(); }

    std::shared_ptr<BackHandler> Register(BackHandler::Action action, const std::string& context);
    // The contexts from oldest to newest as a JSON array; disposed ones marked " (Disposed)".
    std::string ToString() const;
    size_t Count() const { return handlers.size(); }

    void Update() override;
    void OnDestroy() override;

private:
    friend class BackHandler;
    BackHandler::List handlers;
};

}  // namespace Quillory::UI
