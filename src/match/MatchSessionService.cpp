/*
 * Answers questions about the session by asking the scene loader, the connection manager and the
 * target registry at each call, keeping no state of its own. Every lookup allows for its source
 * being absent, with a neutral answer or no action.
 */
#include "match/MatchSessionService.h"

#include "core/scene/SceneLoader.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/PhotonConnectionManager.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

using CM = PhotonConnectionManager;

GameMode MatchSessionService::CurrentMode() {
    auto* selections = Core::SceneLoader::Hooks().selections;
    const auto s = selections ? selections->CurrentSelection() : std::nullopt;
    return s ? static_cast<GameMode>(s->gameMode) : GameMode::None;
}

std::optional<LocalPlayerInfo> MatchSessionService::LocalPlayer() {
    const auto& localPlayer = CM::S().links.localPlayer;
    // An unset link gives no value, so the empty function is not called.
    if (!localPlayer) return std::nullopt;
    return localPlayer();
}

bool MatchSessionService::IsReconnect() {
    const auto* cm = CM::Instance();
    return cm && cm->Mode() == CM::ConnectionMode::Reconnect;
}

void MatchSessionService::DisconnectAndLoadLobby() {
    // The room is left before the lobby load is requested; the load is still requested when there
    // is no connection manager.
    if (auto* cm = CM::Instance()) cm->Disconnect();
    if (auto* loader = Core::SceneLoader::Instance()) loader->ForceLoadLobby();
}

void MatchSessionService::DisconnectAndFail() {
    if (auto* cm = CM::Instance()) cm->DisconnectAndFail();
}

std::optional<size_t> MatchSessionService::RegisteredPlayerCount() {
    const auto* targets = InGameTargets::Instance();
    // A missing registry reads as zero players, not as an unknown count.
    return targets ? targets->Players().size() : size_t{0};
}

std::optional<int32_t> MatchSessionService::OwnerOfPlayer(const std::string& playerId) {
    const auto* targets = InGameTargets::Instance();
    if (!targets) return std::nullopt;
    // The registry answers a copy of its live entries: keep it while the entry is read.
    const auto players = targets->Players();
    const auto it = players.find(playerId);
    // An unknown id, an entry that is not a PlayerBaseEntity and an object without a view all lead
    // to no owner.
    const auto* entity = it == players.end() ? nullptr : dynamic_cast<PlayerBaseEntity*>(it->second);
    const auto* view = entity ? entity->gameObject()->GetComponent<Realtime::RealtimeView>() : nullptr;
    if (!view) return std::nullopt;
    return view->OwnerActor();
}

}  // namespace Quillory::Match
