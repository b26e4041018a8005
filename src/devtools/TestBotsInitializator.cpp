/*
 * Adds bots to a match once it starts. Awake subscribes to the match-start event, SpawnTestBots
 * checks the mode and the developer's bot count, and one of two routines then does the spawning on
 * the room owner's client. BotTeams works out the teams for battle royale from those of the
 * players already in the room, while the tutorial uses one fixed opponent.
 */
#include "devtools/TestBotsInitializator.h"

#include <algorithm>
#include <map>

#include "bots/InGameBotsManager.h"
#include "core/settings/Defs.h"
#include "devtools/BotDevSettings.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/start/DevGameStartController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory {

namespace {
TestBotsInitializator::Statics& S() { return Engine::World::Current().Statics<TestBotsInitializator>(); }
const std::vector<std::string> kTrainingCharacters{"Archer", "Bomber", "Damager", "Sam", "Necro", "Rocat"};
}  // namespace

TestBotsInitializator* TestBotsInitializator::Instance() { return S().instance.Get(); }

void TestBotsInitializator::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TestBotsInitializator>("TestBotsInitializator");
}

void TestBotsInitializator::Awake() {
    S().instance = this;
    // Remembered now because the global mode may have changed by the time OnDestroy needs it.
    trainingMatch_ = Modes::GlobalGameModeInfo::CurrentGameMode() == Match::GameMode::BattleRoyaleTraining;
    // The match-scene controller's start: the test bots come once the match starts.
    Match::GameController::S().matchStarted.Add(Engine::EventKey::Of(this), [this] { SpawnTestBots(); }).Detach();
}

void TestBotsInitializator::OnDestroy() {
    // The subscription was detached, so it has to be removed by its key; otherwise the event would
    // call into a destroyed object.
    Match::GameController::S().matchStarted.Remove(Engine::EventKey::Of(this));
    // The training start's nine bots are for the training match alone: kept, they would join every
    // battle-royale room the player owns afterwards, ranked battles included.
    if (trainingMatch_) BotDevSettings::SetMyBotsCount(0);
    if (routine_) StopCoroutine(routine_);
    if (S().instance.Get() == this) S().instance = nullptr;
}

void TestBotsInitializator::SpawnTestBots() {
    using Match::GameMode;
    const GameMode mode = Modes::GlobalGameModeInfo::CurrentGameMode();
    // A zero count makes the check below return, so demo builds get no test bots in battle royale.
    if (Core::Defs::IsDemoBuild() && mode == GameMode::BattleRoyale) BotDevSettings::SetMyBotsCount(0);
    const bool royale = mode == GameMode::BattleRoyale || mode == GameMode::BattleRoyaleTraining;
    const bool tutorial = mode == GameMode::FirstStepsTutorial;
    // Gem-grab matches get no test bots.
    if (!tutorial && (!royale || BotDevSettings::MyBotsCount() < 1)) return;
    if (started_) return;
    // Set before the routine starts and not reset, so a repeated start event spawns nothing more.
    started_ = true;
    routine_ = StartCoroutine(tutorial ? TutorialRoutine() : BattleRoyaleRoutine());
}

Realtime::RealtimeList TestBotsInitializator::TutorialBotData() {
    return {true, std::string("Bot0"), int32_t{1}, std::string("Rocat"), std::string("Rocat"), std::string()};
}

Engine::Routine TestBotsInitializator::TutorialRoutine() {
    auto& client = Realtime::RealtimeClient::Of(*world());
    // Owned by the local client, not by the room.
    if (client.IsRoomOwner()) {
        // The quaternion takes w first, so this is the identity rotation.
        client.Instantiate(BotAI::InGameBotsManager::kPlayerPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0), TutorialBotData());
    }
    // All the work is done before this wait, which is needed because a body without a co_await
    // would not be a coroutine.
    co_await Engine::NextFrame{};
}

// Human teams 0, 0, 1 and three bots give 1, 2, 2: the first joins the lone player, the other two
// form a new team. With teams 0 and 1 nobody shares, so two bots get 2 and 3. Without humans
// numbering starts at 0.
std::vector<int32_t> TestBotsInitializator::BotTeams(const std::vector<int32_t>& humanTeams, int32_t count,
                                                     bool spectator) {
    std::vector<std::pair<int32_t, int32_t>> fill;  // team → fill count, in the order met
    bool shared = false;
    int32_t next = 0;
    for (int32_t team : humanTeams) {
        auto it = std::find_if(fill.begin(), fill.end(), [team](const auto& f) { return f.first == team; });
        if (it == fill.end()) {
            // When spectating, a team with one human already counts as two, so no bot is placed
            // beside that human.
            fill.emplace_back(team, spectator ? 2 : 1);
        } else {
            ++it->second;
            shared = true;
        }
        next = std::max(next, team + 1);
    }
    std::vector<int32_t> teams;
    for (int32_t i = 0; i < count; ++i) {
        if (!shared) {
            teams.push_back(next++);
            continue;
        }
        // Only a count of exactly one has a free place; the search order makes the earliest such
        // team fill first.
        auto it = std::find_if(fill.begin(), fill.end(), [](const auto& f) { return f.second == 1; });
        if (it != fill.end()) {
            ++it->second;
            teams.push_back(it->first);
        } else {
            fill.emplace_back(next, 1);
            teams.push_back(next++);
        }
    }
    return teams;
}

Engine::Routine TestBotsInitializator::BattleRoyaleRoutine() {
    auto& client = Realtime::RealtimeClient::Of(*world());
    const auto* room = client.CurrentRoom();
    auto* bots = BotAI::InGameBotsManager::Instance();
    if (client.IsRoomOwner() && room && bots) {
        const bool training = Modes::GlobalGameModeInfo::CurrentGameMode() == Match::GameMode::BattleRoyaleTraining;
        // Players already in the room use up places: a training room with three players leaves 7,
        // so a setting of 9 is cut to 7. The inner max keeps the upper bound from going below
        // zero, as std::clamp requires low not to exceed high.
        const int32_t limit = (training ? kTrainingRoomLimit : kRoomLimit) - static_cast<int32_t>(room->PlayerCount());
        int32_t count = std::clamp(BotDevSettings::MyBotsCount(), 0, std::max(0, limit));
        const auto selection = Modes::GlobalGameModeInfo::Selection();
        // A selection marked TestBotsMap replaces the computed count with a single bot.
        if (selection && selection->TestBotsMap) count = 1;
        std::vector<int32_t> humanTeams;
        for (const auto& [actor, player] : room->players) humanTeams.push_back(Match::RealtimePlayerProperties::GetTeam(&player));
        const std::vector<int32_t> teams = BotTeams(humanTeams, count, Modes::DevGameStartController::S().SpectatorMode);
        if (training) {
            bots->SpawnBots(count, teams, kTrainingCharacters);
        } else {
            bots->SpawnBots(count, teams);
        }
    }
    co_await Engine::NextFrame{};
}

}  // namespace Quillory
