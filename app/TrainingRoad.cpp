/*
 * Plays one match from the lobby and back, a slice per call of Step, either as a training match or
 * as an online battle. A stage machine leads through an optional choice of mode, the tap on the
 * lobby's entry, matchmaking for a battle, the scene's load, the match, the result screen and the
 * lobby again. A stage answers Running until its condition holds, and Fail ends the road with a
 * reason. stageFrames_ restarts at each change of stage, so frame limits count from there. Event
 * handlers capture the object, which is why Unsubscribe must run before the road is given up.
 */
#include "TrainingRoad.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "core/scene/SceneLoader.h"
#include "economy/TokensManager.h"
#include "economy/rewards/BattleReward.h"
#include "economy/rewards/BattleRewardUI.h"
#include "lobby/LobbyController.h"
#include "lobby/ShowGameModesUIButton.h"
#include "match/controls/joystick/AutopilotJoystickInput.h"
#include "match/interface/InGameKillNotificationsController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/InGameTargets.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "modes/hud/GemsGrabUI.h"
#include "modes/ScoreType.h"
#include "modes/matchmaking/GameConnectionController.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "modes/screens/GameModeCellUI.h"
#include "modes/screens/GameModesUI.h"
#include "modes/slots/BuildScenes.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TutorialsSlot.h"
#include "tutorial/TrainerTipsController.h"
#include "tutorial/TutorialEnterTraining.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialSystem.h"

// The walk's tap, as a finger makes it (LobbyWalk.cpp).
bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

// Takes the MatchResult value as the MatchFinished handler stored it. Values outside 1 to 3 are
// named too, so the result line has no gap.
const char* ResultName(int32_t result) {
    switch (result) {
        case 1: return "victory";
        case 2: return "defeat";
        case 3: return "draw";
        default: return "no result";
    }
}

// The slides move their contents under the carousel: look the entry up by name below the lobby.
Engine::Transform* FindByName(Engine::Transform* root, const std::string& name) {
    // Depth first: a child's name is tested, then everything below it, then its next sibling. With
    // a name used twice, one deep under the first child wins over a direct second child. The
    // root's own name is not compared, and the root must not be null.
    for (Engine::Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child;
        if (Engine::Transform* t = FindByName(child, name)) return t;
    }
    return nullptr;
}

// The steady clock has no meaningful start, so only differences of two calls count. It runs on
// real time, unlike Engine::Time, and changes of the system's date do not move it.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The first number of a label's text ("+8" -> "8"), or "-".
std::string NumberIn(const std::string& text) {
    // A minus sign right before the digits is kept: a defeat's trophies are a loss, not a gain.
    std::string digits;
    bool negative = false;
    // Digits are collected until the first other character after them. "-12/5" gives "-12": the
    // minus sets `negative` and the slash ends the loop. In "- 5" the space clears `negative`
    // again, so the answer is "5".
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
        else if (!digits.empty()) break;
        else negative = (c == '-');
    }
    // Text without a digit, such as the "-" that stands for an empty label, counts as nothing
    // paid.
    if (digits.empty()) return "0";
    // The sign is kept only if some digit is not zero: "-0" becomes "0", while "-3" stays "-3".
    return negative && digits.find_first_not_of('0') != std::string::npos ? "-" + digits : digits;
}

// Presses a button as a finger would, or clicks it where the scene has no interface camera to tap
// through; false when it is not there to press.
bool PressButton(Engine::Transform* at, std::string& why) {
    // A null transform is allowed, so callers can hand over the result of a Find without testing
    // it.
    Gui::Button* button = at ? at->gameObject()->GetComponent<Gui::Button>() : nullptr;
    if (!button || !button->isEnabled() || !button->gameObject()->activeInHierarchy()) {
        why = "no active button";
        return false;
    }
    // `why` is filled on success as well and then says how the button was pressed. A refused tap
    // does not end here: it falls through to the click, with the refusal in the text.
    if (Gui::UICamera::Current() && WalkTap(button->gameObject(), why)) {
        why = "tapped";
        return true;
    }
    why = Gui::UICamera::Current() ? "clicked: " + why : "clicked: the match scene has no interface camera to tap through";
    button->Click();
    return true;
}

}  // namespace

void TrainingRoad::Print(const std::string& line) {
    lines_.push_back(line);
    std::cout << "[quillory] " << line << "\n";
}

// May run at any stage, even twice: each subscription has its own flag, cleared once it is
// removed. The two flags differ because the matchmaking handler is added at the entry and the
// match's handlers only after the scene has loaded, so a failure in between has just the first.
void TrainingRoad::Unsubscribe() {
    activity_.End();
    if (foundSubscribed_) {
        Quillory::MatchmakingController::OnMatchmakingEvent().Remove(foundToken_);
        foundSubscribed_ = false;
    }
    if (!subscribed_) return;
    Quillory::Modes::BaseGameModeController::S().MatchFinished.Remove(finishedToken_);
    // Removed by key and not by token, so the key has to be built from the same object as in the
    // Add call of the loading stage.
    Quillory::Match::PlayerBaseEntity::S().AnyPlayerKilled.Remove(Engine::EventKey::Of(this));
    subscribed_ = false;
}

// Joins a match that was found without this road's own tap. It skips the entry stage, so it takes
// the counts before the match itself, which StepLobby compares later.
void TrainingRoad::FollowFoundMatch(const std::string& map) {
    kind_ = Kind::Battle;
    map_ = map;
    matchFound_ = true;
    trophiesBefore_ = Quillory::Player::MyPlayerInfo::Trophies();
    tokensBefore_ = Quillory::TokensManager::Count();
    // The loading stage can follow directly because map_ is set: it then waits for that scene and
    // does not look for a new selection.
    stage_ = Stage::Loading;
    stageFrames_ = 0;
}

TrainingRoad::Outcome TrainingRoad::Fail(std::string reason) {
    // The handlers hold `this`. Left in place, they would go on calling into the road after it has
    // failed.
    Unsubscribe();
    reason_ = std::move(reason);
    return Outcome::Failed;
}

TrainingRoad::Outcome TrainingRoad::Step(Engine::World& world) {
    // frames_ runs over the whole road, stageFrames_ over the current stage. Both rise before the
    // stage's work, so the first call in a stage sees stageFrames_ at 1.
    ++frames_;
    ++stageFrames_;
    using Quillory::Lobby::LobbyController;
    switch (stage_) {
        case Stage::ChooseMode:
            return StepChooseMode();
        case Stage::Entry: {
            auto* lobby = LobbyController::Instance();
            // A new player's training tutorial shows its own entry screen over the lobby.
            const auto* tutorials = Quillory::TutorialSystem::Instance();
            // Only a training road can be guided, and only while the tutorial runs. It decides
            // both where the entry is looked for and under which name.
            const bool guided = kind_ == Kind::Training && tutorials &&
                                tutorials->IsRunning(Quillory::TutorialId::TrainingBattle);
            auto* screen = guided ? Quillory::TutorialEnterTraining::Instance() : nullptr;
            const char* entry = kind_ == Kind::Battle ? kBattleEntryName : guided ? kScreenPlayName : kEntryName;
            // A null result covers a missing lobby, one that has not started, a missing screen and
            // a name not found. All of them mean waiting until the limit below.
            Engine::Transform* t = !lobby || !lobby->IsStarted() ? nullptr
                                   : guided ? (screen ? FindByName(screen->transform(), entry) : nullptr)
                                            : FindByName(lobby->transform(), entry);
            // A player taps once the lobby's own load has finished: the loader drops a load asked
            // for while another runs.
            auto* loader = Core::SceneLoader::Instance();
            const bool settled = loader && loader->IsIdle() && !loader->IsFading();
            if (!t || !t->gameObject()->activeInHierarchy() || !settled) {
                // The limit is tested only while something is missing, so an entry that becomes
                // ready late is still tapped.
                if (stageFrames_ > kWaitFrames) {
                    return Fail(kind_ == Kind::Battle ? "the lobby shows no battle button"
                                : guided            ? "the training tutorial shows no entry screen with a play button"
                                                    : "the lobby shows no training entry");
                }
                return Outcome::Running;
            }
            // Remembered before the tap: the loading stage recognises the training entry's effect
            // by a selection that differs from this one.
            before_ = Quillory::Modes::GlobalGameModeInfo::Selection();
            trophiesBefore_ = Quillory::Player::MyPlayerInfo::Trophies();
            tokensBefore_ = Quillory::TokensManager::Count();
            if (kind_ == Kind::Battle) {
                const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
                if (!selection) return Fail("the battle button has no mode selected to search for");
                // The map is taken over before the tap, since the matchmaking stage recognises the
                // loaded match by this scene name.
                map_ = selection->Map;
                mode_ = static_cast<int32_t>(selection->GameMode);
                // Added before the tap, so even a quick answer finds the handler in place. Only
                // the first answer counts; matchFound_ turns later ones away.
                foundToken_ = Quillory::MatchmakingController::OnMatchmakingEvent().Add(
                    [this](const std::string& room, int32_t team, int32_t, const Engine::Json& players) {
                        if (matchFound_) return;
                        matchFound_ = true;
                        Print("matchmaking found room \"" + room + "\": team " + std::to_string(team) + ", " +
                              std::to_string(players.is_array() ? players.size() : 0) + " players, " +
                              std::to_string(Quillory::MatchmakingController::FoundPc()) + " seats");
                    }).Detach();
                foundSubscribed_ = true;
            }
            std::string why;
            // For a battle the handler is already added at this point, and Fail takes it back.
            if (!WalkTap(t->gameObject(), why)) return Fail(std::string(entry) + ": " + why);
            if (kind_ == Kind::Battle) {
                Print("player " + Quillory::MyPlayerInfo::PlayerId() + " tapped the lobby's battle button for mode " +
                      std::to_string(mode_) + " on \"" + map_ + "\"");
                stage_ = Stage::Matchmaking;
                // Measured in real time, because the search waits for other players and a server
                // and not for simulated seconds.
                matchmakingStart_ = WallSeconds();
            } else {
                if (guided) {
                    Print("the TrainingBattle tutorial shows its training entry screen over the lobby");
                    Print("tapped the training entry screen's play button");
                } else {
                    Print("tapped the lobby's training entry");
                }
                // map_ is still empty here unless it was set earlier, which tells the loading
                // stage to read it from the selection.
                stage_ = Stage::Loading;
            }
            stageFrames_ = 0;
            return Outcome::Running;
        }
        case Stage::Matchmaking:
            return StepMatchmaking(world);
        case Stage::Loading: {
            // A battle or a followed match comes with its map and skips this part.
            if (map_.empty()) {
                // The tap is handled in the next frame's input step.
                const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
                if (!selection || selection == before_) {
                    // stageFrames_ was set to 0 at the tap, so calls 1 and 2 may still see the old
                    // selection and the third one fails.
                    if (stageFrames_ > 2) return Fail("the training entry selected no match");
                    return Outcome::Running;
                }
                map_ = selection->Map;
                Print("training match selected: mode " + std::to_string(static_cast<int32_t>(selection->GameMode)) +
                      " on \"" + map_ + "\"");
                // The map must be in the build's list and known to the scene manager. Testing both
                // here gives a clear reason at once instead of a load that runs out its wait.
                if (!Quillory::GameModesSelection::BuildScenes::Contains(map_) || !world.Scenes().SceneExists(map_)) {
                    return Fail("loading \"" + map_ + "\": the training map is not a scene of this build yet");
                }
            }
            if (world.Scenes().GetActiveScene().name != map_) {
                if (stageFrames_ > kWaitFrames) return Fail("the " + Label() + " scene \"" + map_ + "\" did not load");
                return Outcome::Running;
            }
            Print(Label() + " scene \"" + map_ + "\" loaded " + (kind_ == Kind::Battle ? "online" : "offline") +
                  " after " + std::to_string(frames_) + " frames");
            stage_ = Stage::Match;
            stageFrames_ = 0;
            // In simulated time; the round's start, the tips and the limits of the match stage are
            // all counted from here.
            matchStart_ = Engine::Time::time();
            activity_.Begin(world);
            // The handler only stores the result. The match stage acts on it in a later call, so
            // nothing is unsubscribed while the event is being delivered.
            finishedToken_ = Quillory::Modes::BaseGameModeController::S().MatchFinished.Add(
                [this](Quillory::Match::MatchResult r) { result_ = static_cast<int32_t>(r); }).Detach();
            Quillory::Match::PlayerBaseEntity::S().AnyPlayerKilled.Add(
                Engine::EventKey::Of(this), [this](Quillory::Match::PlayerBaseEntity*, CombatConstructionSystem::IDamageDealer* dealer) {
                    // The dealer may be null or belong to something other than a player. The
                    // killer is then null and the death is not counted for anyone.
                    auto* killer = dealer ? dynamic_cast<Quillory::Match::PlayerBaseEntity*>(dealer->Damageable()) : nullptr;
                    if (killer && killer->IsLocalPlayer()) ++localKills_;
                }).Detach();
            subscribed_ = true;
            return Outcome::Running;
        }
        case Stage::Match: {
            ++matchFrames_;
            auto* mode = Quillory::Modes::BaseGameModeController::Instance();
            if (!roundStarted_ && mode && mode->IsMatchRunning()) {
                roundStarted_ = true;
                Print(Label() + " round started after " +
                      std::to_string(static_cast<int>(Engine::Time::time() - matchStart_)) + " s");
            }
            // The reporters get the road's own Print, so their lines land in lines_ in the order
            // in which things happened.
            const auto print = [this](const std::string& line) { Print(line); };
            // These calls stand before the test of result_ on purpose: the reporters must go on
            // after the match has ended, or their EndReported could not become true.
            hud_.Step(print);
            modeReport_.Step(print);
            PressRespawn();
            activity_.Step();
            PrintTip();
            if (result_) {
                // The display's end (winners banner, reward window) comes before the result line.
                if (resultAt_ == 0.0) resultAt_ = Engine::Time::time();
                // The second reporter is not asked until the first one has reported its end, which
                // keeps their closing lines in order.
                if (!modeReport_.EndReported(print) || !hud_.EndReported(print)) {
                    // When this wait runs out, the road does not fail: it notes the missing window
                    // and goes on to the result.
                    if (Engine::Time::time() - resultAt_ <= kRewardSeconds) return Outcome::Running;
                    Print("the reward window did not open within " + std::to_string(static_cast<int>(kRewardSeconds)) + " s");
                }
                // From here on no late death can change localKills_, so the numbers printed below
                // are final.
                Unsubscribe();
                const auto* targets = Quillory::Match::InGameTargets::Instance();
                size_t players = 0;
                size_t alive = 0;
                if (targets) {
                    // `players` counts all registered targets, while `alive` takes only player
                    // entities that are not killed. Another kind of target would raise the first
                    // number and not the second.
                    for (auto* registered : targets->PlayersList()) {
                        ++players;
                        auto* p = dynamic_cast<Quillory::Match::PlayerBaseEntity*>(registered);
                        if (p && !p->IsKilled()) ++alive;
                    }
                }
                if (const auto* pilot = Quillory::Match::AutopilotJoystickInput::Instance()) {
                    using Intent = Quillory::Match::AutopilotJoystickInput::Intent;
                    // The cast cuts off fractions, so 7.9 seconds are printed as 7.
                    const auto secs = [pilot](Intent i) { return std::to_string(static_cast<int>(pilot->SecondsOf(i))); };
                    Print("autopilot: walked to enemies " + secs(Intent::Approach) + " s, stood and fired " +
                          secs(Intent::Shoot) + " s, backed off to reload " + secs(Intent::Reload) +
                          " s, ran for the zone " + secs(Intent::Zone) + " s" +
                          (pilot->SecondsOf(Intent::Gem) > 0.0f ? ", fetched gems " + secs(Intent::Gem) + " s" : "") +
                          ", tapped the ability button " + std::to_string(pilot->AbilityTaps()) + " time(s)");
                }
                if (const auto* feed = Quillory::Match::InGameKillNotificationsController::Instance())
                    Print("kill feed showed " + std::to_string(feed->ShownCount()) + " deaths");
                std::string winner = "-";
                if (mode) {
                    // The winner is an entry whose place is 1. If several share that place, the
                    // last one visited stays; if none has it, the "-" remains.
                    for (const auto& [id, cells] : mode->Scores()) {
                        const auto place = cells.find(Quillory::Modes::ScoreType::Place);
                        if (place != cells.end() && place->second.amount == 1) winner = id;
                    }
                }
                const auto* gemsHud = ModeMatchReport::GemsHud();
                const auto* gemsResults = gemsHud ? gemsHud->matchResultsUI.Get() : nullptr;
                // The sources are tried in this order: the HUD if it has a place above 0, then the
                // gems results screen, then the mode's score. Once a results screen exists its
                // answer stands, even a 0, which is printed as "-".
                const int32_t place = hud_.Place() > 0 ? hud_.Place()
                                      : gemsResults ? gemsResults->LocalPlayerPlace()
                                      : mode ? mode->GetScore(Quillory::MyPlayerInfo::PlayerId(), Quillory::Modes::ScoreType::Place)
                                             : 0;
                activity_.End();
                Print(activity_.Line());
                // Kept in a member because StepLobby repeats it beside the payment, when the
                // match's objects may be gone.
                resultLine_ = std::string(ResultName(*result_)) + ", place " +
                              (place > 0 ? std::to_string(place) : std::string("-")) + ", " +
                              std::to_string(localKills_) + " kills, " + std::to_string(alive) + " of " +
                              std::to_string(players) + " alive at the end";
                if (kind_ == Kind::Battle) resultLine_ += ", winner " + winner;
                // The duration ends when the result was first seen, so the wait for the reward
                // window is not part of it.
                Print(Label() + " finished: " + resultLine_ + ", " +
                      std::to_string(static_cast<int>(resultAt_ - matchStart_)) + " simulated s, " +
                      std::to_string(matchFrames_) + " frames");
                stage_ = Stage::Result;
                stageFrames_ = 0;
                return Outcome::Running;
            }
            // Reached only while there is no result, since the block above returns in either case.
            // Leaving the scene is an error just for an unfinished match.
            if (world.Scenes().GetActiveScene().name != map_) {
                return Fail("the " + Label() + " left \"" + map_ + "\" for \"" + world.Scenes().GetActiveScene().name +
                            "\" without a result");
            }
            const double elapsed = Engine::Time::time() - matchStart_;
            // The controller may appear some time after the scene, so its absence counts only
            // after kModeSeconds. This gives a more exact reason than the longer match limit
            // below.
            if (!Quillory::Modes::BaseGameModeController::Instance() && elapsed > kModeSeconds) {
                return Fail("the " + Label() + " in \"" + map_ + "\" does not run: the scene has no game-mode controller");
            }
            if (elapsed > kMatchSeconds) {
                return Fail("the " + Label() + " in \"" + map_ + "\" reached no result within " +
                            std::to_string(static_cast<int>(kMatchSeconds)) + " s");
            }
            return Outcome::Running;
        }
        case Stage::Result:
            return StepResult(world);
        case Stage::Lobby:
            return StepLobby();
    }
    return Outcome::Running;
}

TrainingRoad::Outcome TrainingRoad::StepChooseMode() {
    using Quillory::GameModesSelection::GameModeCellUI;
    using Quillory::GameModesSelection::GameModeSlotsController;
    using Quillory::GameModesSelection::GameModesUI;
    auto* lobby = Quillory::Lobby::LobbyController::Instance();
    auto* loader = Core::SceneLoader::Instance();
    // The same conditions as at the entry: a started lobby and a loader that is neither loading
    // nor fading, because the taps below need a screen that has settled.
    if (!lobby || !lobby->IsStarted() || !loader || !loader->IsIdle() || loader->IsFading()) {
        if (stageFrames_ > kWaitFrames) return Fail("the lobby did not start to choose mode " + modeName_ + " in");
        return Outcome::Running;
    }
    auto& slots = GameModeSlotsController::Instance();
    // chooseStep_ is 0 before the item is checked, 1 once the player holds it and 2 after the mode
    // button's first tap.
    if (chooseStep_ == 0) {
        // The rotation's slots open only for an owner of the game-modes item: the road grants it,
        // as a player who reached it on the trophy road would hold it.
        auto& inventory = Quillory::InventoryManager::Instance();
        const auto item = Quillory::ItemParams::Create(GameModeSlotsController::kGameModesItemId, 1);
        // Granted only to a player who has none, so a repeated walk does not pile up the item.
        if (inventory.GetCount(*item) < 1) {
            auto& sync = Quillory::ProgressSyncManager::Instance();
            sync.BeginChanges(Quillory::ProgressOperation::Test);
            inventory.Obtain(item, nullptr, Quillory::ItemObtainSource::None);
            sync.EndChanges();
            Print("granted the game-modes item " + std::to_string(GameModeSlotsController::kGameModesItemId) +
                  " (the mode rotation opens for its owner)");
        }
        chooseStep_ = 1;
        // The wait starts afresh, so the slots get the full kWaitFrames to appear after the grant.
        stageFrames_ = 0;
        return Outcome::Running;
    }
    const Quillory::GameModesSelection::GameModeSlot* wanted = nullptr;
    for (const auto& slot : slots.CurrentSlots()) {
        // The pointer serves only as a mark that the mode is on offer. Nothing is read through it
        // later, so it need not stay valid after the loop.
        if (slot.Info().Name == modeName_) wanted = &slot;
    }
    if (!wanted) {
        if (stageFrames_ > kWaitFrames) return Fail("the mode rotation offers no slot of mode " + modeName_);
        return Outcome::Running;
    }
    const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
    // Tested before any tap, so a mode that is already selected goes straight on, with "0 taps on
    // its cell" in the line.
    if (selection && selection->Name == modeName_) {
        Print("chose \"" + modeName_ + "\" on the mode selection screen: mode " +
              std::to_string(static_cast<int32_t>(selection->GameMode)) + " on \"" + selection->Map + "\", teams of " +
              std::to_string(selection->TeamSize) + (selection->BrSpecificSpawn ? ", spawn zones chosen" : "") + " (" +
              std::to_string(cellTaps_) + " taps on its cell)");
        stage_ = Stage::Entry;
        stageFrames_ = 0;
        return Outcome::Running;
    }
    // One limit covers both the opening of the screen and the taps on the cell, since stageFrames_
    // is not reset between them.
    if (stageFrames_ > kWaitFrames) return Fail("the mode selection screen did not choose mode " + modeName_);
    auto* picker = GameModesUI::Instance();
    std::string why;
    if (!picker || !picker->IsShown()) {
        // The first tap comes at once. If the screen is still not shown, the button is tapped
        // again only when stageFrames_ is a multiple of 30, such as 60 or 90, which gives the
        // screen time to open.
        if (chooseStep_ != 1 && stageFrames_ % 30 != 0) return Outcome::Running;
        auto* button = Quillory::Lobby::ShowGameModesUIButton::Instance();
        if (!button) return Fail("the lobby has no mode selection button");
        if (!WalkTap(button->gameObject(), why)) return Fail("the mode selection button: " + why);
        chooseStep_ = 2;
        return Outcome::Running;
    }
    // A new slot's first tap opens it (and pays its tokens); the next one chooses it.
    if (stageFrames_ % 10 != 0) return Outcome::Running;
    for (const auto& ref : picker->Cells()) {
        GameModeCellUI* cell = ref.Get();
        // Cells can be empty or without a slot; those are passed over before the name is read.
        if (!cell || !cell->Slot() || cell->Slot()->Info().Name != modeName_) continue;
        if (!WalkTap(cell->gameObject(), why)) return Fail("the " + modeName_ + " cell: " + why);
        // Cell taps lie at least ten frames apart, which lets the selection test above see the
        // effect of one before the next. A tap at frame 20 that opens the slot and one at 30 that
        // chooses it give 2.
        ++cellTaps_;
        return Outcome::Running;
    }
    return Fail("the mode selection screen shows no cell of mode " + modeName_);
}

void TrainingRoad::PrintTip() {
    const auto* banner = Quillory::TrainerTipsController::Existing();
    const bool shown = banner && banner->IsShown() && banner->tipLabel.Get();
    const std::string text = shown ? banner->tipLabel->text() : std::string();
    // Called once per frame, this prints a tip when it appears or when its text changes. The same
    // text is printed again if the banner was hidden in between, because tipShown_ has then gone
    // back to false.
    if (shown && (!tipShown_ || text != tipText_)) {
        Print("trainer tip shown at " + std::to_string(static_cast<int>(Engine::Time::time() - matchStart_)) + " s: \"" +
              text + "\"");
    }
    tipShown_ = shown;
    tipText_ = text;
}

void TrainingRoad::PressRespawn() {
    // Gems grab's dead screen waits for a tap on its respawn button, as a person's would.
    auto* hud = ModeMatchReport::GemsHud();
    Engine::GameObject* dead = hud ? hud->deadUI.Get() : nullptr;
    // The flag is cleared once the dead screen is gone, so each death gets its own press.
    if (!dead || !dead->activeInHierarchy()) {
        respawnPressed_ = false;
        return;
    }
    if (respawnPressed_) return;
    std::string why;
    // A press that fails leaves the flag unset, and the next frame tries again. A missing button
    // arrives as null, which PressButton turns down.
    if (PressButton(dead->transform()->Find("RespawnButton/Collider"), why)) {
        respawnPressed_ = true;
        ++respawns_;
        // Only the first press is logged, to keep a match with many deaths readable, but respawns_
        // counts them all.
        if (respawns_ == 1) Print("pressed the dead screen's respawn button (" + why + ")");
    }
}

TrainingRoad::Outcome TrainingRoad::StepResult(Engine::World& world) {
    using Quillory::BattleRewardUI;
    auto* ui = BattleRewardUI::Instance();
    // Gems grab's results screen leads to the reward window by its OK button.
    if (!okPressed_ && (!ui || !BattleRewardUI::IsShown())) {
        auto* hud = ModeMatchReport::GemsHud();
        auto* results = hud ? hud->matchResultsUI.Get() : nullptr;
        std::string why;
        if (results && results->gameObject()->activeInHierarchy() &&
            PressButton(results->transform()->Find("OkButton"), why)) {
            okPressed_ = true;
            Print("pressed the results screen's OK button (" + why + ")");
        }
    }
    // The labels are read only after the reveal has finished, since a running one may not show the
    // final numbers yet. The scene and time limits inside apply just to this wait.
    if (!ui || !BattleRewardUI::IsShown() || !ui->RevealFinished()) {
        if (world.Scenes().GetActiveScene().name != map_) return Fail("the match left its scene before the result screen");
        if (stageFrames_ > kResultFrames) return Fail("the result screen did not finish its reveal");
        return Outcome::Running;
    }
    if (!pressedBack_) {
        auto text = [](const Engine::Ref<Gui::Label>& l) {
            // A missing or empty label becomes "-", which NumberIn later turns into "0".
            return l.Get() && !l->text().empty() ? l->text() : std::string("-");
        };
        auto shown = [](const Engine::Ref<Engine::GameObject>& g) { return g.Get() && g->activeInHierarchy(); };
        Print("result screen: place " + text(ui->placeLabel) + ", trophies " +
              (shown(ui->rewardsContainer) ? text(ui->trophiesRewardLabel) : std::string("-")) + ", tokens " +
              text(ui->totalLabel) + ", division tokens " + text(ui->divTokensLabel) +
              (kind_ == Kind::Training ? " (a training match pays nothing)" : ""));
        // The trophy label may hold text while its container is hidden, so the container decides.
        // A shown "+8" is kept as "8", a hidden one as "0".
        paidTrophies_ = shown(ui->rewardsContainer) ? NumberIn(text(ui->trophiesRewardLabel)) : std::string("0");
        paidTokens_ = NumberIn(text(ui->totalLabel));
        Print(std::string("result screen: play again ") + (shown(ui->canPlayAgainContaner) ? "offered" : "not offered") +
              " (\"" + text(ui->playAgainWithLabel) + "\"), back to lobby " +
              (ui->exitButton.Get() && ui->exitButton->isEnabled() ? "enabled" : "disabled"));
        Gui::Button* back = ui->exitButton.Get();
        if (!back || !back->isEnabled()) return Fail("the result screen has no back-to-lobby button to press");
        std::string why;
        // With a camera the tap has to land: there is no fallback to a click as in PressButton, so
        // a button that a finger cannot reach ends the road with that reason.
        if (Gui::UICamera::Current()) {
            if (!WalkTap(back->gameObject(), why)) return Fail("the result screen's back-to-lobby button: " + why);
            Print("tapped the result screen's back-to-lobby button");
        } else {
            back->Click();
            Print("pressed the result screen's back-to-lobby button (the match scene has no interface camera to tap through)");
        }
        pressedBack_ = true;
        stage_ = Stage::Lobby;
        // From here stageFrames_ measures the way back to the lobby, which StepLobby prints.
        stageFrames_ = 0;
    }
    return Outcome::Running;
}

TrainingRoad::Outcome TrainingRoad::StepLobby() {
    auto* lobby = Quillory::Lobby::LobbyController::Instance();
    // A started lobby is enough here, without asking the loader, because this stage only reads
    // values and taps nothing.
    if (!lobby || !lobby->IsStarted()) {
        if (stageFrames_ > kWaitFrames) return Fail("the lobby did not come back after the result screen");
        return Outcome::Running;
    }
    const int32_t trophies = Quillory::Player::MyPlayerInfo::Trophies();
    const int32_t tokens = Quillory::TokensManager::Count();
    Print("back in the lobby after " + std::to_string(stageFrames_) + " frames: trophies " + std::to_string(trophies) +
          ", tokens to earn " + std::to_string(tokens) + ", rewards still to fly " +
          std::to_string(Quillory::BattleReward::Pending().size()));
    if (kind_ == Kind::Training) {
        const auto* slot = Quillory::ProgressSlotRegistry::GetAs<Quillory::TutorialsSlot>(Quillory::ProgressSlotId::Tutorials);
        const auto id = static_cast<int32_t>(Quillory::TutorialId::TrainingBattle);
        // Counts the entries instead of just looking for one, so a tutorial recorded twice shows
        // as 2. A missing slot gives 0.
        const auto recorded = slot ? std::count(slot->Completed().begin(), slot->Completed().end(), id) : 0;
        Print("tutorial TrainingBattle (" + std::to_string(id) + ") recorded " + std::to_string(recorded) +
              " time(s) in the tutorials slot (" + std::to_string(static_cast<int32_t>(Quillory::ProgressSlotId::Tutorials)) + ")");
    }
    if (kind_ == Kind::Battle) {
        // Puts what the result screen promised beside what the header shows: "paid 8 trophies"
        // fits a change from 100 to 108. The two are printed for the reader and not compared by
        // the code.
        Print("result: " + resultLine_ + ", paid " + paidTrophies_ + " trophies and " + paidTokens_ +
              " tokens (header: trophies " + std::to_string(trophiesBefore_) + " -> " + std::to_string(trophies) +
              ", tokens to earn " + std::to_string(tokensBefore_) + " -> " + std::to_string(tokens) + ")");
    }
    // Nothing is left to unsubscribe: the match stage did that before it moved on to the result.
    return Outcome::Finished;
}

TrainingRoad::Outcome TrainingRoad::StepMatchmaking(Engine::World& world) {
    auto* window = Quillory::GameConnectionController::Instance();
    if (window && window->IsPanelShown()) {
        // The flag stays set after the window closes. That is how the tests below tell a window
        // that closed from one that did not open.
        if (!windowShown_) {
            windowShown_ = true;
            Print("matchmaking window shown");
        }
        // Printed only when the count changes and is above zero, so a wait of many frames gives
        // one line per new count.
        if (window->ShownCount() != shownCount_ && window->ShownCount() > 0) {
            shownCount_ = window->ShownCount();
            Print("matchmaking window counts " + std::to_string(shownCount_) + "/" + std::to_string(window->MaxPlayers));
        }
    }
    // Tested before the failures, since a loaded map means success even if the window has closed
    // meanwhile. The loading stage then finds the scene active on its next call and adds the
    // match's handlers.
    if (world.Scenes().GetActiveScene().name == map_) {
        if (!matchFound_) return Fail("the match scene loaded without a matchmaking answer");
        stage_ = Stage::Loading;
        stageFrames_ = 0;
        return Outcome::Running;
    }
    // Calls 1 and 2 leave time for the tap to be handled; without a window the third one fails.
    if (stageFrames_ > 2 && !windowShown_) return Fail("the battle button opened no matchmaking window");
    // After a match is found the window may close, so only closing without an answer is an error.
    if (windowShown_ && !matchFound_ && window && !window->IsPanelShown()) {
        return Fail("the matchmaking window closed without a match (see the log for the error)");
    }
    // The clock is not restarted when a room is found, so the search and the map's load share this
    // limit. matchFound_ then picks the reason that fits.
    if (WallSeconds() - matchmakingStart_ > kMatchmakingSeconds) {
        return Fail(matchFound_ ? "the matched room's map \"" + map_ + "\" did not load"
                                : "matchmaking found no room within " + std::to_string(static_cast<int>(kMatchmakingSeconds)) + " s");
    }
    return Outcome::Running;
}
