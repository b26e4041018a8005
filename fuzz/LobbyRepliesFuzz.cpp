// The game server's answers about other players: a document is handed to the trophies and clans
// leaderboard handlers and to each handler of the players' public records, as the socket hands
// them an answer. Each applies it or refuses it with a logged error, never an exception; a
// trophies answer applied twice gives the same board (its rows unique, the local player never
// among them), the board kept in the store reads back as the board in memory, and a stored board
// read and written again writes the same text.
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "core/singletons/CoroutineRunner.h"
#include "lobby/players/LeaderboardData.h"
#include "lobby/players/LeaderboardsController.h"
#include "lobby/players/PlayerPublicInfo.h"
#include "lobby/players/PlayersInfoService.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "platform/engine/JsonText.h"

using Engine::Json;
using namespace Quillory;
using namespace Quillory::Lobby;

namespace {

constexpr std::array<uint8_t, 32> kMasterKey = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                                5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr const char* kLocalPlayer = "1001";

void CheckBoard(const LeaderboardData& board) {
    std::set<std::string> ids;
    for (const auto& p : board.players) {
        FUZZ_CHECK(p != nullptr);
        FUZZ_CHECK(p->id != kLocalPlayer);
        FUZZ_CHECK(ids.insert(p->id).second);
    }
}

// A stored board: read, written and read again, it writes the same text.
void StoredBoard(const std::string& text) {
    auto read = LeaderboardData::FromJson(text);
    if (!read) return;
    const std::string written = read->ToJson().dump();
    auto again = LeaderboardData::FromJson(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->ToJson().dump() == written);
}

// The trophies answer through the controller, twice: the second changes nothing.
void TrophiesAnswer(const Json& message) {
    std::string region;
    int32_t cat = 0;
    int received = 0;
    // The handler goes with the connection at the end of this call.
    const auto connection = LeaderboardsController::AddTrophiesLeaderboardReceived(
        [&](const std::string& r, int32_t c, const LeaderboardData& board) {
            ++received;
            region = r;
            cat = c;
            CheckBoard(board);
        });
    LeaderboardsController::OnTrophiesLeaderboard(&message);
    if (received == 0) return;
    LeaderboardData& board = LeaderboardsController::Cache().Get(region, cat);
    const std::string first = board.ToJson().dump();
    const std::string stored = PrefsStorage::Instance().GetStringOrEmpty(LeaderboardCache::Key(region, cat));
    auto reread = LeaderboardData::FromJson(stored);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(reread->ToJson().dump() == first);
    LeaderboardsController::OnTrophiesLeaderboard(&message);
    FUZZ_CHECK(received == 2);
    FUZZ_CHECK(LeaderboardsController::Cache().Get(region, cat).ToJson().dump() == first);
}

void PlayerRecords(const Json& message) {
    auto& service = PlayersInfoService::Instance();
    service.OnFullList(&message);
    service.OnWatchedList(&message);
    service.OnOne(&message);
    service.OnOnePush(&message);
    service.OnFriendRemoved(&message);
    for (auto* cache : {&service.Infos, &service.FriendInfos, &service.OtherInfos}) {
        for (const auto& [id, info] : *cache) {
            FUZZ_CHECK(info != nullptr);
            (void)info->ToJson();
            (void)info->ToString();
        }
    }
    // A record on its own, as the profile window reads one.
    PlayerPublicInfo info(std::string("2002"), &message);
    (void)info.ToJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietWorld world;
    Storager::TryInitialize(kMasterKey);
    world.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
    MyPlayerInfo::SetPlayerId(kLocalPlayer);
    const std::string text(Fuzz::Text(data, size));
    StoredBoard(text);
    const Json message = Engine::JsonText::Parse(text, nullptr, false);
    if (message.is_discarded()) return 0;
    TrophiesAnswer(message);
    LeaderboardsController::OnClansLeaderboard(&message);
    PlayerRecords(message);
    LeaderboardsController::OnTrophiesLeaderboard(nullptr);
    LeaderboardsController::OnClansLeaderboard(nullptr);
    PlayersInfoService::Instance().OnOnePush(nullptr);
    return 0;
}
