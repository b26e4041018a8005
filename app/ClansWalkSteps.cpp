#include "LobbyWalk.h"

#include <memory>
#include <string>

#include "lobby/players/LeaderboardsController.h"
#include "lobby/players/LeaderboardsUI.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "net/storage/PrefsStorage.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansService.h"
#include "social/clans/FullServerClan.h"

namespace {

using Quillory::Clans::Clan;
using Quillory::Clans::ClanMember;
using Quillory::Clans::ClansController;
using Quillory::Clans::ClansService;

constexpr int32_t kLevelItem = 1003;
constexpr const char* kWalkClanName = "Walkers";

std::string ClanText(const Clan& clan) {
    std::string members;
    for (const auto& m : clan.Members()) {
        if (!m) continue;
        if (!members.empty()) members += ", ";
        members += m->Nick.value_or(m->Id.value_or("?")) + " (" +
                   ClanMember::RoleLabel(static_cast<ClanMember::Role>(m->ClanRole())) + ")";
    }
    return clan.Name() + ", id " + clan.Id() + ", " + Clan::TypeName(clan.Type()) + ", " +
           std::to_string(clan.Members().size()) + " member(s): " + members;
}

}  // namespace

bool LobbyWalk::RunClansStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    auto* controller = ClansController::Instance();
    if (!controller || !controller->IsReady()) {
        st.pending = "the clans controller is not ready";
        return false;
    }
    if (action == "clansLevel") {
        // A new player is below the clans level: the walk grants the missing levels.
        const int32_t before = Quillory::Player::MyPlayerInfo::Level();
        const int32_t missing = ClansController::UnlockLevel() - before;
        if (missing > 0) {
            auto& sync = Quillory::ProgressSyncManager::Instance();
            sync.BeginChanges(Quillory::ProgressOperation::Test);
            Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(kLevelItem, missing), nullptr,
                                                          Quillory::ItemObtainSource::None);
            sync.EndChanges();
        }
        const int32_t after = Quillory::Player::MyPlayerInfo::Level();
        if (after < ClansController::UnlockLevel()) {
            verdict = "the level stays " + std::to_string(after) + ", below the clans level";
            return true;
        }
        verdict = "passed (level " + std::to_string(before) + " -> " + std::to_string(after) + "; clans open at " +
                  std::to_string(ClansController::UnlockLevel()) + ")";
        return true;
    }
    if (action == "clanCreate") {
        if (!st.done) {
            st.done = std::make_shared<bool>(false);
            ClansService::Instance().Create().Create(kWalkClanName, 1, Quillory::Lobby::LeaderboardsController::Region(),
                                                     "made by the walk", Clan::ClanType::Invites, 0);
        }
        const auto clan = ClansController::CurrentClan();
        if (!clan) {
            st.pending = "the server has not answered the new clan";
            return false;
        }
        verdict = "passed (" + ClanText(*clan) + ")";
        return true;
    }
    if (action == "clanFull") {
        // The clans window will request the full clan and apply it; until it exists the walk does.
        if (!st.done) {
            auto done = st.done = std::make_shared<bool>(false);
            const std::string event(Quillory::ServerEvents::GetFullClan);
            Quillory::WebSocketCallback apply([done](const Engine::Json* data, const Quillory::SocketPayload&,
                                                     const Quillory::SocketAttachments&) {
                Quillory::Clans::FullServerClan parser;
                if (auto* c = ClansController::Instance()) c->ApplyClanUpdate(data, &parser);
                *done = true;
            });
            Quillory::WebSocketCallbacks::AddCallback(event, apply);
            st.cleanup = [event, apply] { Quillory::WebSocketCallbacks::RemoveCallback(event, apply); };
            ClansService::Instance().FullClanRequests().RequestFullClan();
        }
        if (!*st.done) {
            st.pending = "the full clan has not arrived";
            return false;
        }
        if (st.cleanup) st.cleanup();
        const auto clan = ClansController::CurrentClan();
        verdict = clan ? "passed (" + ClanText(*clan) + ")" : std::string("the full clan holds no clan");
        return true;
    }
    if (action == "clansBoard") {
        using Quillory::Lobby::LeaderboardsUI;
        auto* ui = LeaderboardsUI::Instance();
        if (!ui || !LeaderboardsUI::IsShown()) {
            st.pending = "the leaderboards are not shown";
            return false;
        }
        const auto& shown = ui->ShownClans();
        if (shown.rows.empty()) {
            st.pending = "the clans board has not arrived";
            return false;
        }
        const auto own = ClansController::CurrentClan();
        std::string rows;
        bool ownShown = false;
        for (size_t i = 0; i < shown.rows.size(); ++i) {
            const auto& r = shown.rows[i];
            if (!r) continue;
            const bool mine = own && r->id == own->Id();
            ownShown = ownShown || mine;
            rows += (rows.empty() ? "" : ", ") + std::to_string(i + 1) + ". " + r->name + " " + std::to_string(r->score) +
                    " (" + std::to_string(r->members) + " member(s))" + (mine ? " (yours)" : "");
        }
        if (own && !ownShown) {
            verdict = "the clans board does not show the player's clan";
            return true;
        }
        verdict = "passed (clans board, region " + ui->Region() + ", " + std::to_string(shown.rows.size()) +
                  " rows: " + rows + ")";
        return true;
    }
    if (action == "clanTwoClients") {
        verdict = "skipped (the walk runs one client: asking, accepting, the clan chat and the promotion need a second "
                  "player, which the ClansRoad test plays on the local server)";
        return true;
    }
    if (action == "clanLeave") {
        const auto clan = ClansController::CurrentClan();
        if (!st.done) {
            if (!clan) {
                verdict = "the player has no clan to leave";
                return true;
            }
            st.done = std::make_shared<bool>(false);
            st.before = clan->Name();
            ClansService::Instance().KickedPlayers().Leave(clan);
        }
        if (clan) {
            st.pending = "the server has not answered the leave";
            return false;
        }
        const std::string cached = Quillory::PrefsStorage::Instance().GetStringOrEmpty(
            ClansController::CacheKey(Quillory::MyPlayerInfo::PlayerId()));
        verdict = "passed (left " + st.before + "; the clan cache holds " + cached + ")";
        return true;
    }
    return false;
}
