/*
 * Watches a match as it is played and prints its notable moments through the caller's callback.
 * Step picks the branch from the current mode selection: gem matches follow counters and dropped
 * gems, other modes with teams larger than one follow spawn choice, landing, markers and revives.
 * Both compare the scene with flags and maps kept between calls, so a lasting state is reported
 * when it changes and not on every frame. In the team branch the code also acts, tapping a spawn
 * zone for its team. EndReported tells the caller when the results need no more waiting.
 */
#include "ModeMatchReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/HpBarUI.h"
#include "match/interface/UIPointerTeammate.h"
#include "match/interface/UIPointersController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "match/scene/GameController.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "matchbase/InGameTargets.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/ScoreType.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "modes/hud/GemsGrabRoundStartUI.h"
#include "modes/hud/GemsGrabUI.h"
#include "modes/hud/SpawnSideSelector.h"
#include "modes/hud/SpawnZoneButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

// A finger's tap on an object's widget through the interface camera (the lobby walk's).
bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

using Quillory::Match::PlayerBaseEntity;

// Registered targets that are not PlayerBaseEntity are left out, and without a target registry the
// list is empty.
std::vector<PlayerBaseEntity*> Players() {
    std::vector<PlayerBaseEntity*> out;
    if (const auto* targets = Quillory::Match::InGameTargets::Instance()) {
        for (auto* registered : targets->PlayersList()) {
            if (auto* p = dynamic_cast<PlayerBaseEntity*>(registered)) out.push_back(p);
        }
    }
    return out;
}

PlayerBaseEntity* LocalPlayer() {
    const auto* gc = Quillory::Match::GameController::Instance();
    return gc ? gc->LocalPlayer() : nullptr;
}

// A finger reaches only what the interface camera shows: the widget's centre on the screen.
bool OnScreen(const Engine::GameObject& go, std::string& why) {
    const auto* camera = Gui::UICamera::Current();
    const auto* widget = go.GetComponent<Gui::Widget>();
    if (!camera || !widget) return true;  // the tap itself names what is missing
    glm::vec3 centre(0.0f);
    // The four corners weigh a quarter each, so the sum is their average: corners at x 0, 0, 8 and
    // 8 give a centre at 4.
    for (const auto& corner : widget->worldCorners()) centre += corner * 0.25f;
    const glm::vec2 at = camera->WorldToScreen(centre);
    const glm::vec2 size = Gui::UICamera::ScreenSize();
    // The screen's edges count as inside. On failure the reason carries the position cut to whole
    // pixels.
    if (at.x >= 0.0f && at.y >= 0.0f && at.x <= size.x && at.y <= size.y) return true;
    why = go.name() + " lies off the screen at (" + std::to_string(static_cast<int>(at.x)) + ", " +
          std::to_string(static_cast<int>(at.y)) + ")";
    return false;
}

// A dash marks a missing label, which tells it apart from a label whose text is empty.
std::string Text(const Engine::Ref<Gui::Label>& label) { return label.Get() ? label->text() : std::string("-"); }

}  // namespace

Quillory::Hud::GemsGrabUI* ModeMatchReport::GemsHud() {
    auto* mode = Quillory::Modes::GemsGrabGameModeController::GgInstance();
    return mode && mode->UiObject() ? mode->UiObject()->GetComponent<Quillory::Hud::GemsGrabUI>() : nullptr;
}

namespace {

std::string Units(float d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", d);
    return buf;
}

// The side a name colour of the health bar stands for.
std::string ColourName(const Quillory::Match::HpBarUI& bar, const Gui::Color& c) {
    // The first match wins, so if two of the bar's colours are equal, the side tested earlier is
    // named.
    if (c == bar.myNicknameColor) return "own";
    if (c == bar.teammateNicknameColor) return "teammate";
    if (c == bar.squadmateNicknameColor) return "squadmate";
    if (c == bar.enemyNicknameColor) return "enemy";
    return "other";
}

}  // namespace

void ModeMatchReport::Step(const Printer& print) {
    const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
    if (!selection) return;
    // The gem mode is tested first, so it takes its own branch whatever its team size. Other modes
    // with a team size of one print nothing.
    if (selection->GameMode == Quillory::Match::GameMode::GemsGrab) StepGemsGrab(print);
    else if (selection->TeamSize > 1) StepDuo(print);
}

void ModeMatchReport::StepGemsGrab(const Printer& print) {
    auto* mode = Quillory::Modes::GemsGrabGameModeController::GgInstance();
    auto* hud = GemsHud();
    if (!mode || !hud) return;
    if (!roundStartShown_ && hud->roundStartUI && hud->roundStartUI->IsShown()) {
        roundStartShown_ = true;
        std::string names;
        for (const auto* group : {&hud->roundStartUI->myTeamCharacters, &hud->roundStartUI->enemyCharacters}) {
            for (const auto& cell : *group) {
                // Cells without a name are skipped, so the line lists only characters the screen
                // really names, the own team's before the enemy's.
                if (!cell.characterName || cell.characterName->text().empty()) continue;
                names += (names.empty() ? "" : ", ") + cell.characterName->text();
            }
        }
        print("round-start screen shown: \"" + Text(hud->roundStartUI->gameModeNameLabel) + "\", " +
              (names.empty() ? std::string("no names") : names));
    }
    // The two label texts joined serve as the key for change: going from "3 vs 2" to "4 vs 2"
    // prints once, and the frames after it stay silent.
    const std::string counters = Text(hud->myTeamGemCount) + " vs " + Text(hud->enemyTeamGemCount);
    if (counters != counters_) {
        counters_ = counters;
        print("gem counters: own team " + Text(hud->myTeamGemCount) + ", enemy team " + Text(hud->enemyTeamGemCount));
    }
    using Quillory::Modes::ScoreType;
    for (PlayerBaseEntity* p : Players()) {
        const std::string id = p->PlayerId();
        const bool dead = p->IsKilled();
        // Must run before the two updates below. killed_ still holds the previous frame's state,
        // which singles out the moment of death, and gems_ holds the last count read while the
        // player was alive. A player who held no gems leaves no fall to follow.
        if (dead && !killed_[id] && gems_[id] > 0) falls_[id] = Fall{p->transform()->position(), gems_[id], 0};
        killed_[id] = dead;
        // Not refreshed while the player is dead, since the score may already have dropped to zero
        // and the number held at death would be lost.
        if (!dead) gems_[id] = mode->GetScore(id, ScoreType::CurrentGems);
    }
    // Each fall waits here until the score and the scene agree with it, which can take several
    // frames after the death.
    for (auto it = falls_.begin(); it != falls_.end();) {
        Fall& fall = it->second;
        int32_t near = 0;
        if (const auto* pickables = Quillory::Match::PickableManager::Instance()) {
            for (const auto& [pid, ref] : pickables->Pickables()) {
                const auto* item = ref.Get();
                // Only active gems near the place of death count. The extra half unit allows for
                // gems lying slightly beyond the scatter radius.
                if (item && item->pickableType == Quillory::Match::PickableType::Gem && item->gameObject()->activeInHierarchy() &&
                    glm::length(item->transform()->position() - fall.at) <=
                        Quillory::Modes::GemsGrabGameModeController::kGemScatterRadius + 0.5f)
                    ++near;
            }
        }
        const int32_t left = mode->GetScore(it->first, ScoreType::CurrentGems);
        // A player who died with 4 gems is reported once its score reads 0 and at least 4 gems lie
        // near. Otherwise the frame counter, raised only while waiting, forces the line on the
        // 301st check, which then shows whatever numbers were reached.
        if ((left == 0 && near >= fall.gems) || ++fall.frames > 300) {
            print("player " + it->first + " died holding " + std::to_string(fall.gems) + " gems: count now " +
                  std::to_string(left) + ", " + std::to_string(near) + " gems lie where it fell");
            // Erasing returns the next entry, so the loop must not advance the iterator as well.
            it = falls_.erase(it);
        } else {
            ++it;
        }
    }
}

void ModeMatchReport::StepDuo(const Printer& print) {
    // A negative start means the clock is not running yet. The first call sets it, and later lines
    // give whole seconds since then, so 12.9 prints as 12.
    if (duoStart_ < 0) duoStart_ = Engine::Time::time();
    const auto at = [this] { return " at " + std::to_string(static_cast<int>(Engine::Time::time() - duoStart_)) + " s"; };
    auto* selector = Quillory::Hud::SpecificSpawnSelector::Instance();
    if (selector && !choiceShown_ && selector->container && selector->container->activeSelf()) {
        choiceShown_ = true;
        print(std::string("spawn-zone choice shown: this client ") +
              (selector->roleAssigned ? (selector->isMainChooser ? "chooses for its team" : "waits for its teammate's choice")
                                      : "has no role yet") +
              ", " + std::to_string(selector->buttons.size()) + " zones");
    }
    // The team's chooser taps a free zone as a finger does, once its role is known: from its team's
    // own place in the list on, so that two choosers tapping at once tap different zones.
    if (selector && choiceShown_ && !zoneTapped_ && selector->roleAssigned && selector->isMainChooser &&
        !selector->choiceClosed && !selector->buttons.empty()) {
        const PlayerBaseEntity* self = LocalPlayer();
        const size_t count = selector->buttons.size();
        // Team numbers are taken from 1 and wrapped around the list: with 8 zones, team 3 starts
        // at index 2 and team 10 at 9 % 8 = 1. Without a local player the search starts at 0.
        const size_t first = self ? static_cast<size_t>(std::max(0, self->PlayerTeam() - 1)) % count : 0;
        for (size_t k = 0; k < count; ++k) {
            auto* zone = selector->buttons[(first + k) % count].Get();
            if (!zone || !zone->IsFree()) continue;
            // Set before the tap, so a zone is tried once whether or not the tap works. If no zone
            // is free the flag stays false and the search runs again on the next frame.
            zoneTapped_ = true;
            std::string why;
            // The position is checked before the tap, so a zone outside the view is reported with
            // its coordinates and not tapped.
            if (!OnScreen(*zone->gameObject(), why)) {
                print("could not tap spawn zone " + std::to_string(zone->zoneIndex) + ": " + why);
            } else if (WalkTap(zone->gameObject(), why)) {
                print("tapped spawn zone " + std::to_string(zone->zoneIndex) + " for its team");
            } else {
                print("could not tap spawn zone " + std::to_string(zone->zoneIndex) + ": " + why);
            }
            break;
        }
    }
    // Every change is remembered, but only a real choice made while the selection is open is
    // printed; a negative index means no spawn point.
    if (selector && selector->chosenSpawnPointIndex != chosenZone_) {
        chosenZone_ = selector->chosenSpawnPointIndex;
        if (chosenZone_ >= 0 && !selector->choiceClosed) {
            print("spawn zone of spawn point " + std::to_string(chosenZone_) + " taken for this client's team");
        }
    }
    PlayerBaseEntity* me = LocalPlayer();
    // The landing: the choice has closed and its landing count-down has run out.
    if (selector && choiceShown_ && !choiceClosed_ && selector->choiceClosed && !selector->IsCountingDown()) {
        choiceClosed_ = true;
        print(std::string("spawn-zone choice closed (this client ") + (selector->isMainChooser ? "was" : "was not") +
              " its team's chooser): its team lands on spawn point " + std::to_string(selector->chosenSpawnPointIndex));
    }
    // The spawn lines above do not need the local player; everything below compares others with
    // it.
    if (!me) return;
    // Where the teammates stand once landed: the others' views glide to where each player's own
    // client landed it (a view stays off the map until the match streams its owner's moves).
    const auto* mode = Quillory::Modes::BattleRoyaleGameModeController::BrInstance();
    if (!landingShown_ && choiceClosed_ && !me->IsKilled()) {
        PlayerBaseEntity* mate = nullptr;
        for (PlayerBaseEntity* p : Players()) {
            if (p != me && p->IsSameTeam(*me)) mate = p;
        }
        const float apart = mate ? glm::length(mate->transform()->position() - me->transform()->position()) : 0.0f;
        // The order of the tests matters: a missing or fallen teammate ends the wait at once, and
        // the counter rises only on frames where the teammate stands too far away. After
        // kLandingWaitFrames such frames the line is printed with the distance as it is.
        if (!mate || mate->IsKilled() || apart < kBesideUnits || ++landingFrames_ > kLandingWaitFrames) {
            landingShown_ = true;
            print("landed: this client's player " +
                  (!mate              ? std::string("has no teammate")
                   : mate->IsKilled() ? "lands alone: teammate " + mate->PlayerId() + " is down"
                                      : std::string("stands ") + Units(apart) + " units from teammate " + mate->PlayerId()));
        }
    }
    if (!pointersShown_) {
        if (const auto* pointers = Quillory::Match::UIPointersController::Instance()) {
            std::string to;
            for (const auto& ref : pointers->Pointers()) {
                const auto* pointer = ref.Get();
                auto* target = pointer ? pointer->Teammate() : nullptr;
                if (target) to += (to.empty() ? "" : ", ") + target->PlayerId();
            }
            // Pointers may have no target yet, so the line waits for the first frame on which at
            // least one names a teammate.
            if (!to.empty()) {
                pointersShown_ = true;
                print("teammate pointers: to " + to);
            }
        }
    }
    if (!coloursShown_ && choiceClosed_) {
        std::map<std::string, int32_t> bySide;
        std::string mate;
        size_t seen = 0;
        const auto players = Players();
        for (PlayerBaseEntity* p : players) {
            auto* presentation = p->GetComponent<Quillory::Match::PlayerPresentation>();
            auto* container = presentation ? presentation->Container() : nullptr;
            auto* bar = container ? container->healthBar.Get() : nullptr;
            if (!bar || !bar->nickNameLabel) continue;
            ++seen;
            const std::string side = ColourName(*bar, bar->nickNameLabel->color());
            ++bySide[side];
            if (p != me && p->IsSameTeam(*me)) mate = p->PlayerId() + " " + side;
        }
        // Waits until every listed player has a health bar with a name label, and for more than
        // one player, so the tally is not printed half built. One own, one teammate and two
        // enemies read "2 enemy, 1 own, 1 teammate", as the map sorts by side.
        if (seen == players.size() && seen > 1) {
            coloursShown_ = true;
            std::string sides;
            for (const auto& [side, n] : bySide) sides += (sides.empty() ? "" : ", ") + std::to_string(n) + " " + side;
            print("name colours: " + sides + " (teammate " + (mate.empty() ? std::string("-") : mate) + ")");
        }
    }
    if (mode) {
        for (PlayerBaseEntity* p : Players()) {
            const std::string id = p->PlayerId();
            const bool reviving = mode->IsReviving(p);
            // The set remembers whose revive is under way, so the start prints once. Clearing
            // asked_ lets a second revive of the same player report its request again.
            if (reviving && !reviving_.count(id)) {
                reviving_.insert(id);
                asked_.erase(id);
                print("revive of " + id + " (" + (p->IsSameTeam(*me) ? "own team" : "team " + std::to_string(p->PlayerTeam())) +
                      ") started" + at() + ": " + std::to_string(mode->ReviveTime) + " s");
            }
            if (reviving && !asked_.count(id) && mode->RevivePosition(p)) {
                asked_.insert(id);
                print("revive of " + id + ": this client asked the room" + at());
            }
            // The revive has stopped since the last call, and whether the player is still killed
            // decides between success and failure.
            if (!reviving && reviving_.count(id)) {
                reviving_.erase(id);
                if (!p->IsKilled()) {
                    print("revive of " + id + " done" + at() + ": back in the match");
                    continue;
                }
                bool mateUp = false;
                // Looks for a standing teammate of the revived player, who may belong to another
                // team than the local one.
                for (PlayerBaseEntity* q : Players()) mateUp = mateUp || (q != p && q->IsSameTeam(*p) && !q->IsKilled());
                print("revive of " + id + " ended without it" + at() + ": " +
                      (mateUp ? std::string("its teammate still stands") : std::string("its team is down")));
            }
        }
    }
}

// True means there is nothing left to wait for: another mode, no selection, no results screen, or
// results already printed. False is returned only while the gem results screen exists but is
// inactive, so the caller has to ask again.
bool ModeMatchReport::EndReported(const Printer& print) {
    const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
    if (!selection || selection->GameMode != Quillory::Match::GameMode::GemsGrab || resultsShown_) return true;
    auto* hud = GemsHud();
    auto* screen = hud ? hud->matchResultsUI.Get() : nullptr;
    if (!screen) return true;
    if (!screen->gameObject()->activeSelf()) return false;
    resultsShown_ = true;
    print("results screen: \"" + Text(screen->wonTeamLabel) + "\", gems own team " + Text(hud->myTeamGemCount) +
          ", enemy team " + Text(hud->enemyTeamGemCount));
    return true;
}
