/*
 * Watches for a progress conflict while the lobby component is enabled and starts the choice when
 * one appears. The resolver holds the state of a running or decided choice, so the loop can ask
 * again and again without opening a second window.
 */
#include "ui/choice/ProgressChooseInLobby.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "ui/choice/ProgressConflictResolver.h"

namespace Quillory {

ProgressChooseInLobby::Statics& ProgressChooseInLobby::S() {
    return Engine::World::Current().Statics<ProgressChooseInLobby>();
}

void ProgressChooseInLobby::OnEnable() { StartCoroutine(Poll()); }

// Stops with the component: routines end when their owner is disabled or destroyed.
Engine::Routine ProgressChooseInLobby::Poll() {
    for (;;) {
        if (ProgressConflictResolver::NeedsChoice()) {
            auto& hooks = ProgressConflictResolver::GetHooks();
            const std::string bound = hooks.boundPlayerId ? hooks.boundPlayerId() : std::string();
            // The component's own transform serves as parent only while no parent function is set.
            Engine::Transform* parent = S().parent ? S().parent() : transform();
            // The local callback is null because keeping the own progress needs no further step;
            // picking the other side runs switchToBoundAccount.
            ProgressConflictResolver::StartChoice(MyPlayerInfo::PlayerId(), bound, nullptr, S().switchToBoundAccount,
                                                  ProgressChoise::All, parent);
        }
        co_await Engine::WaitForSecondsRealtime(0.1f);
    }
}

void ProgressChooseInLobby::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressChooseInLobby>("ProgressChooseInLobby");
}

}  // namespace Quillory
