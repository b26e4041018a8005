/*
 * Adds the battle-royale plugin controller to the match controller's object and forwards plugin
 * calls to the current controller instance; without a match controller or an instance, the
 * respective call does nothing.
 */
#include "modes/plugin/OfflinePluginHost.h"

#include "match/scene/GameController.h"
#include "modes/plugin/BattleRoyalePluginGameModeController.h"
#include "platform/engine/GameObject.h"

namespace PluginGameMode {

void OfflinePluginHost::AddBattleRoyalePluginMode(Quillory::Match::OfflineServerRelay&) {
    if (auto* c = Quillory::Match::GameController::Instance()) {
        c->gameObject()->AddComponent<BattleRoyalePluginGameModeController>();
    }
}

void OfflinePluginHost::HandleCallToPlugin(uint8_t code, const Realtime::RealtimeArgs& args) {
    if (auto* p = BasePluginGameModeController::Instance()) p->HandleRemoteCall(code, args);
}

}  // namespace PluginGameMode
