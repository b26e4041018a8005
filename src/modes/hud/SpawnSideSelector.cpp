/*
 * Runs the spawn-zone choice from the opening of the screen to the landing. Awake numbers the
 * buttons by their place in the list, and this number is the zone index used in claims, placements
 * and left-over zones. A press reaches ChooseZone, which only sends the claim through the
 * GameController; ApplyZoneChoice is what marks a zone as taken. CountdownRoutine closes the
 * choice, lets the room owner place the remaining teams and ends in Close, which informs the
 * battle-royale mode. The occupancy held by the buttons is the shared state behind the counter,
 * the claims and the placement.
 */
#include "modes/hud/SpawnSideSelector.h"

#include <algorithm>

#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/hud/SpawnZoneAssignment.h"
#include "modes/hud/SpawnZoneButton.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeRoom.h"

namespace Quillory::Hud {

using Match::RealtimePlayerProperties;
using Modes::BattleRoyaleGameModeController;

namespace {
// Skips null objects and objects already in the wanted state.
void SetActive(Engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

// Null without a current world or before a selector has awoken in it.
SpecificSpawnSelector* SpecificSpawnSelector::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<SpecificSpawnSelector>().instance.Get() : nullptr;
}

void SpecificSpawnSelector::Awake() {
    auto& s = world()->Statics<SpecificSpawnSelector>();
    // Hooks set on this selector win; only empty ones are filled from the world's defaults.
    if (!links.enteredAsNewGame) links.enteredAsNewGame = s.defaults.enteredAsNewGame;
    if (!links.spawnTestBots) links.spawnTestBots = s.defaults.spawnTestBots;
    s.instance = this;
    zoneButtons_.clear();
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* b = buttons[i].Get();
        // An empty slot keeps its number: with slot 1 empty, the buttons in slots 0 and 2 still
        // become zones 0 and 2.
        if (!b) continue;
        b->zoneIndex = static_cast<int32_t>(i);
        zoneButtons_[static_cast<int32_t>(i)] = b;
    }
}

void SpecificSpawnSelector::Start() {
    RefreshTeamsCounter();
    if (auto* mode = BattleRoyaleGameModeController::BrInstance()) {
        aliveTeamsSubscribed_ = true;
        // The key is made from this object and the method, and OnDestroy builds the same key to
        // remove the handler. The two must stay alike, or the handler would outlive the selector
        // it captures.
        mode->AddAliveTeamsChangedHandler(Engine::EventKey::Of(this, &SpecificSpawnSelector::RefreshTeamsCounter),
                                          [this](int32_t) { RefreshTeamsCounter(); });
    }
}

void SpecificSpawnSelector::OnDestroy() {
    auto& s = world()->Statics<SpecificSpawnSelector>();
    // Cleared only if it still points here, so a selector that awoke later keeps its place.
    if (s.instance == this) s.instance = nullptr;
    if (countdown_.IsRunning()) StopCoroutine(countdown_);
    countdown_ = {};
    if (aliveTeamsSubscribed_) {
        if (auto* mode = BattleRoyaleGameModeController::BrInstance()) {
            mode->RemoveAliveTeamsChangedHandler(Engine::EventKey::Of(this, &SpecificSpawnSelector::RefreshTeamsCounter));
        }
    }
}

SpawnZoneButton* SpecificSpawnSelector::Zone(int32_t index) const {
    const auto it = zoneButtons_.find(index);
    return it == zoneButtons_.end() ? nullptr : it->second.Get();
}

bool SpecificSpawnSelector::IsShown() const { return container && container->activeSelf(); }

std::string SpecificSpawnSelector::LocalUserId() const {
    return RealtimePlayerProperties::GetUserID(Realtime::RealtimeClient::Of(*world()).LocalPlayer());
}

// Counts occupied zones against living teams: three taken zones with ten teams alive give "3/10"
// and the suffix. Without a battle-royale mode the second number is 0.
void SpecificSpawnSelector::RefreshTeamsCounter() {
    int32_t taken = 0;
    for (const auto& [i, b] : zoneButtons_) {
        if (b && !b->IsFree()) ++taken;
    }
    const auto* mode = BattleRoyaleGameModeController::BrInstance();
    const int32_t alive = mode ? mode->AliveTeamsCount() : 0;
    if (auto* label = countTeamsSelectedSpawn.Get()) {
        label->SetText(std::to_string(taken) + "/" + std::to_string(alive) + kTeamsReady);
    }
}

void SpecificSpawnSelector::SetMainChooser(bool flag) {
    Engine::Debug::LogError("SetMainRespawner", this);
    isMainChooser = flag;
    roleAssigned = true;
    SetActive(descriptionLabel.Get(), flag);
    if (auto* label = roleLabel.Get()) label->SetText(flag ? kMainChooserRole : kTeammateChoosesRole);
}

void SpecificSpawnSelector::Show() {
    Engine::Debug::LogError("SHOW SPAWNS!", this);
    SetActive(container.Get(), true);
    // A second Show starts the countdown afresh; without the stop, two routines would write to the
    // same timer and both would close the screen.
    if (countdown_.IsRunning()) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountdownRoutine());
    RefreshTeamsCounter();
}

// Sends a claim and changes nothing locally. A press is ignored from a player who is not the main
// chooser, after the choice has closed or on a taken zone.
void SpecificSpawnSelector::ChooseZone(const SpawnZoneButton& button) {
    if (!isMainChooser || choiceClosed || !button.IsFree()) return;
    const auto& client = Realtime::RealtimeClient::Of(*world());
    const std::string me = LocalUserId();
    const int32_t team = RealtimePlayerProperties::GetTeam(client.LocalPlayer());
    std::string mate;
    if (const auto* room = client.CurrentRoom()) {
        for (const auto& [actor, p] : room->players) {
            const std::string id = RealtimePlayerProperties::GetUserID(&p);
            // The partner is the first other player of the same team in the room. A player without
            // one sends an empty second id.
            if (RealtimePlayerProperties::GetTeam(&p) == team && id != me) {
                mate = id;
                break;
            }
        }
    }
    if (auto* gc = Match::GameController::Instance()) gc->SendSynchColor(button.zoneIndex, me, mate);
}

void SpecificSpawnSelector::ApplyZoneChoice(int32_t zone, const std::string& first, const std::string& second,
                                            bool byChooser) {
    // A chooser's claim counts while the choice is open; the match rules place teams after it.
    if (byChooser && choiceClosed) {
        Engine::Debug::LogWarning("[SpecificSpawnSelector] a claim of zone " + std::to_string(zone) + " for " + first +
                                      " after the choice closed dropped",
                                  this);
        return;
    }
    SpawnZoneButton* target = Zone(zone);
    if (!target) {
        Engine::Debug::LogError("[SpecificSpawnSelector] a choice for zone " + std::to_string(zone) + " that does not exist", this);
    } else if (!first.empty() && target->IsFree()) {
        // A team's earlier choice moves to the new zone.
        for (const auto& [i, b] : zoneButtons_) {
            if (b && b.Get() != target && !b->IsFree() && b->charactersNames.firstPlayerNick == first) b->SetOccupants({}, {});
        }
        target->SetOccupants(first, second);
        const std::string me = LocalUserId();
        // The empty check matters because the second id is empty for a team of one, and an empty
        // local id would match it. The stored value is the button's map point number, not the zone
        // index.
        if (!me.empty() && (me == first || me == second)) chosenSpawnPointIndex = target->spawnPointOnMapNumber;
    }
    RefreshTeamsCounter();
}

// Shows 15 down to 1 with a second for each number, then closes the choice and shows 5 down to 1
// before the landing.
Engine::Routine SpecificSpawnSelector::CountdownRoutine() {
    int32_t counter = kChoiceSeconds;
    while (counter >= 1) {
        if (auto* label = timerLabel.Get()) label->SetText(std::to_string(counter));
        --counter;
        co_await Engine::WaitForSeconds{1.0f};
    }
    // Set before the placement, so a chooser's late claim is refused while placements that are not
    // a chooser's claim still pass through ApplyZoneChoice.
    choiceClosed = true;
    // Only the room owner places teams, so that clients do not send competing placements.
    if (Realtime::RealtimeClient::Of(*world()).IsRoomOwner()) AssignRemainingTeams();
    counter = kLandingSeconds;
    SetActive(descriptionLabel.Get(), false);
    if (auto* label = roleLabel.Get()) label->SetText(kWaitingForLanding);
    // Test bots are spawned only if a hook for them is set and the match was not entered as a new
    // game; a missing enteredAsNewGame hook counts as not.
    if (!(links.enteredAsNewGame && links.enteredAsNewGame()) && links.spawnTestBots) links.spawnTestBots();
    while (counter >= 1) {
        if (auto* label = timerLabel.Get()) label->SetText(std::to_string(counter));
        --counter;
        co_await Engine::WaitForSeconds{1.0f};
    }
    // Released before Close, so whatever Close sets off no longer sees a running countdown.
    countdown_ = {};
    Close();
}

void SpecificSpawnSelector::Close() {
    Engine::Debug::LogError("CLOSE SPAWNS!", this);
    SetActive(container.Get(), false);
    if (auto* mode = BattleRoyaleGameModeController::BrInstance()) mode->OnSpawnZonesChosen();
}

void SpecificSpawnSelector::AssignRemainingTeams() {
    // The two lists run in parallel: groups[n] holds the user ids of the team numbered teams[n],
    // in the order in which the room's players are met.
    std::vector<SpawnZoneAssignment::Group> groups;
    std::vector<int32_t> teams;
    if (const auto* room = Realtime::RealtimeClient::Of(*world()).CurrentRoom()) {
        for (const auto& [actor, p] : room->players) {
            const int32_t team = RealtimePlayerProperties::GetTeam(&p);
            const auto at = std::find(teams.begin(), teams.end(), team);
            if (at == teams.end()) {
                teams.push_back(team);
                groups.push_back({});
            }
            groups[static_cast<size_t>(std::find(teams.begin(), teams.end(), team) - teams.begin())].push_back(
                RealtimePlayerProperties::GetUserID(&p));
        }
    }
    std::vector<std::string> holders;
    // The holders list is indexed by zone, so it needs an entry up to the highest index: buttons 0
    // and 2 give three entries.
    const int32_t zones = zoneButtons_.empty() ? 0 : zoneButtons_.rbegin()->first + 1;
    for (int32_t z = 0; z < zones; ++z) {
        const auto* b = Zone(z);
        holders.push_back(b && !b->IsFree() ? b->charactersNames.firstPlayerNick : std::string());
    }
    // Teams that hold a zone are left alone. With zones 1, 3 and 4 free and teams A and B without
    // one, A gets zone 3, B gets zone 1, and zone 4 stays free.
    const auto result = SpawnZoneAssignment::Assign(groups, holders);
    auto* gc = Match::GameController::Instance();
    for (const auto& p : result.placements) {
        if (gc) gc->SendSynchColor(p.zone, p.first, p.second);
    }
    for (const auto& g : result.unplaced) {
        // Reading g[0] is valid because Assign leaves empty groups out of the unplaced list.
        Engine::Debug::LogError("[SpecificSpawnSelector] no spawn zone left for the team of " + g[0] +
                                    ": it lands where the spawn system puts it",
                                this);
    }
    freeZoneIndices = result.freeZones;
}

bool SpecificSpawnSelector::LandWithoutZone() {
    // -1 means that no zone was applied for the local player; ApplyZoneChoice replaces it with a
    // map point number.
    if (chosenSpawnPointIndex >= 0) return false;
    Engine::Debug::LogError("[SpecificSpawnSelector] no spawn zone for the local team: it lands at its assigned point", this);
    auto& client = Realtime::RealtimeClient::Of(*world());
    const std::string id = LocalUserId();
    auto* spawn = Match::SpawnSystemController::Instance();
    // A point already assigned is kept, so the room owner is asked only when there is none. The
    // result is true in both cases.
    if (spawn && !id.empty() && !spawn->HasAssignedSpawnPoint(id)) {
        spawn->RequestSpawnPointFromMaster(id, client.LocalActor(), 0);
    }
    return true;
}

// Takes zones from the front and removes them, so each is handed out once, in the order the
// placement left them. Null also results when there is no spawn controller, and the zone is used
// up then too.
Match::SpawnSystemController::PointPtr SpecificSpawnSelector::TakeNextSpawnPoint() {
    if (freeZoneIndices.empty()) return nullptr;
    const int32_t zone = freeZoneIndices.front();
    freeZoneIndices.erase(freeZoneIndices.begin());
    auto* spawn = Match::SpawnSystemController::Instance();
    return spawn ? spawn->GetSpawnPointByIndex(zone) : nullptr;
}

void SpecificSpawnSelector::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SpecificSpawnSelector>("SpecificSpawnSelector")
        .Reference("container", &SpecificSpawnSelector::container)
        .Reference("roleLabel", &SpecificSpawnSelector::roleLabel)
        .Reference("descriptionLabel", &SpecificSpawnSelector::descriptionLabel)
        .Reference("countTeamsSelectedSpawn", &SpecificSpawnSelector::countTeamsSelectedSpawn)
        .Reference("timerLabel", &SpecificSpawnSelector::timerLabel)
        .Setter("buttons", [](SpecificSpawnSelector& owner, const Engine::Json& j) {
            // The list gets its full size first because references are resolved later and write by
            // index. The callback reaches the list through the component and holds no pointer to
            // an element. A target of another type becomes null, which Awake skips.
            owner.buttons.assign(j.size(), nullptr);
            for (size_t i = 0; i < j.size(); ++i) {
                Engine::Resources::Current().DeferReference(
                    &owner, j[i].get<std::string>(),
                    [i](Engine::Component& c, Engine::Object* target) {
                        static_cast<SpecificSpawnSelector&>(c).buttons[i] = dynamic_cast<SpawnZoneButton*>(target);
                    },
                    Engine::ReferenceKind<SpawnZoneButton>());
            }
        });
}

}  // namespace Quillory::Hud
