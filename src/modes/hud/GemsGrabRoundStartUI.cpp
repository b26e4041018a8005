/*
 * Runs the round-start presentation in stages. Show fills the character slots, hides parts of the
 * display and starts a camera sweep; the end of the sweep calls OnCameraMoveFinished, which swaps
 * the map panel for the versus panel and starts VsRoutine. That coroutine waits, plays the closing
 * tweens and gives the display back. Without a camera mover the sweep is skipped and the versus
 * panel comes at once, so the sequence doesn't hang on an event that can't arrive.
 */
#include "modes/hud/GemsGrabRoundStartUI.h"

#include <memory>

#include "match/player/camera/CameraMover.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/volumes/StartRoundCameraPoints.h"
#include "matchbase/InGameTargets.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/GemsGrabInGameAbilitiesUI.h"
#include "modes/hud/GemsGrabUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"
#include "ui/RefList.h"

namespace Quillory::Hud {

namespace {
// Looked up anew on each use instead of being stored, so the caller gets null once the camera or
// its mover is gone.
Match::CameraMover* Mover() {
    auto* camera = Match::PlayerCameraController::instance();
    return camera ? camera->GetComponent<Match::CameraMover>() : nullptr;
}
void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Restart(Tweening::UITweener* t) {
    if (!t) return;
    t->ResetToBeginning();
    t->PlayForward();
}
}  // namespace

void GemsGrabRoundStartUI::CharactersInfo::Set(Gui::TexturePtr texture, const std::string& name) {
    // Portrait and name are independent: a slot with just one of them assigned still shows that
    // one. Both are enabled again because Hide may have disabled them in an earlier round.
    if (auto* p = characterPortret.Get()) {
        p->SetMainTexture(std::move(texture));
        p->SetEnabled(true);
    }
    if (auto* l = characterName.Get()) {
        l->SetText(name);
        l->SetEnabled(true);
    }
}

void GemsGrabRoundStartUI::CharactersInfo::Hide() {
    if (auto* p = characterPortret.Get()) p->SetEnabled(false);
    if (auto* l = characterName.Get()) l->SetEnabled(false);
}

// Switches the abilities panel, common info and gem counter together. Show turns them off and the
// end of VsRoutine turns them on again; without a hud both calls do nothing.
void GemsGrabRoundStartUI::SetGroups(bool shown) {
    auto* h = hud.Get();
    if (!h) return;
    if (auto* a = h->abilitiesUI.Get()) SetActive(a->gameObject(), shown);
    SetActive(h->commonInfoUI.Get(), shown);
    SetActive(h->gemTeamCounerUI.Get(), shown);
}

void GemsGrabRoundStartUI::Show() {
    BaseRoundStartUI::Show();
    shown_ = true;
    // These count the slots filled on each side and double as the index of the next free one.
    size_t mine = 0;
    size_t enemy = 0;
    bool tooMany = false;
    if (const auto* targets = Match::InGameTargets::Instance()) {
        for (const auto& [id, p] : targets->Players()) {
            auto* e = dynamic_cast<Match::PlayerBaseEntity*>(p);
            if (!e) continue;
            auto& list = e->IsLocalTeam() ? myTeamCharacters : enemyCharacters;
            size_t& next = e->IsLocalTeam() ? mine : enemy;
            // A full side skips the player but the loop goes on, since the other side may still
            // have room. The flag reduces the log to one error, however many players were left
            // out.
            if (next >= list.size()) {
                tooMany = true;
                continue;
            }
            // The texture is named by path alone: a character called Knight gives
            // UI/CharactersPortrets/Knight_avatar.
            list[next++].Set(std::make_shared<Gui::Texture>(
                                 Gui::Texture{kPortraitPrefix + e->CharacterName() + kPortraitSuffix, 0, 0}),
                             e->Nickname());
        }
    }
    if (tooMany) Engine::Debug::LogError("[GemsGrabRoundStartUI] more players on a side than slots: the first ones are shown", this);
    // Hides what the loop left unfilled, so slots from an earlier round don't keep old characters.
    // With two teammates and three slots, mine is 2 and just index 2 is hidden.
    for (size_t i = mine; i < myTeamCharacters.size() && i < kSlots; ++i) myTeamCharacters[i].Hide();
    for (size_t i = enemy; i < enemyCharacters.size() && i < kSlots; ++i) enemyCharacters[i].Hide();
    SetGroups(false);
    SetActive(mapPresentationContainer.Get(), true);
    SetActive(vsPresentationContainer.Get(), false);
    if (auto* label = gameModeNameLabel.Get()) {
        const auto selection = Modes::GlobalGameModeInfo::Selection();
        // A missing selection or an empty title key gives an empty label instead of a lookup with
        // an empty key.
        label->SetText(selection && !selection->TitleKey.empty() ? Localisation::Localization::Get(selection->TitleKey)
                                                                 : std::string());
    }
    if (auto* label = gameModeRules.Get()) label->SetText(kRules);

    auto* camera = Match::PlayerCameraController::instance();
    // The sweep keeps the camera's present height and runs along z at x = 0; from the authored
    // points only z is used.
    const float h = camera ? camera->transform()->position().y : 0.0f;
    auto* mode = Modes::BaseGameModeController::Instance();
    const int32_t team = mode && mode->links.localTeam ? mode->links.localTeam() : 0;
    const auto* points = Match::StartRoundCameraPoints::Instance();
    const std::vector<Engine::Ref<Engine::Transform>>* list = nullptr;
    // Team 1 takes the first list. Every other value takes the second, including the 0 used when
    // the mode or its localTeam link is missing.
    if (points) list = team == 1 ? &points->firstTeamPoints : &points->secondTeamPoints;
    // The size test must come before the element access. Both of the first two points must also be
    // set, as their positions are read below; further points are ignored.
    const bool usable = list && list->size() >= 2 && (*list)[0] && (*list)[1];
    if (usable) {
        sweepStart_ = {0, h, (*list)[0]->position().z};
        sweepEnd_ = {0, h, (*list)[1]->position().z};
    } else {
        // Missing or short lists take the fixed sweep.
        sweepStart_ = {0, h, -15};
        sweepEnd_ = {0, h, -30};
        Engine::Debug::LogError(kMissingPoints, this);
    }
    if (auto* mover = Mover()) {
        // Clears a subscription left by an earlier Show whose sweep hasn't ended, so one finish
        // can't start the versus stage twice.
        Unsubscribe();
        moveSubscribed_ = true;
        // Subscribed before Move, so that a finish raised during that call isn't missed.
        mover->ZoomFinished.Add(this, &GemsGrabRoundStartUI::OnCameraMoveFinished).Detach();
        mover->Move(nullptr, sweepStart_, sweepEnd_, cameraFov, changeFovSpeed, cameraMoveSpeed, cameraMoveTime);
    } else {
        OnCameraMoveFinished();
    }
}

void GemsGrabRoundStartUI::Unsubscribe() {
    if (!moveSubscribed_) return;
    moveSubscribed_ = false;
    if (auto* mover = Mover()) mover->ZoomFinished.Remove(this, &GemsGrabRoundStartUI::OnCameraMoveFinished);
}

void GemsGrabRoundStartUI::OnCameraMoveFinished() {
    // The sweep event is needed once per Show; staying subscribed would let a later camera zoom
    // bring the versus panel back.
    Unsubscribe();
    SetActive(mapPresentationContainer.Get(), false);
    SetActive(vsPresentationContainer.Get(), true);
    for (const auto& t : vsTweeners) Restart(t.Get());
    // A versus stage still running from an earlier round is stopped first; its end would otherwise
    // hide the new panel too early.
    if (vsRoutine_.IsRunning()) StopCoroutine(vsRoutine_);
    vsRoutine_ = StartCoroutine(VsRoutine());
}

Engine::Routine GemsGrabRoundStartUI::VsRoutine() {
    co_await Engine::WaitForSeconds{delayOnShowVs};
    for (const auto& t : vsFinishTweeners) Restart(t.Get());
    // Waits for the first closing tween only, so that one sets the length of the stage. With a
    // delay of 3 s and a duration of 0.5 s the display returns after about 3.5 s. An empty list or
    // an unset first entry skips the wait.
    if (!vsFinishTweeners.empty() && vsFinishTweeners[0]) co_await Engine::WaitForSeconds{vsFinishTweeners[0]->duration};
    SetGroups(true);
    SetActive(mapPresentationContainer.Get(), false);
    SetActive(vsPresentationContainer.Get(), false);
}

void GemsGrabRoundStartUI::OnDestroy() { Unsubscribe(); }

namespace {
// Reads one side's slots; the member pointer selects which list, so both sides share this code. A
// value that isn't an array leaves the list as it was.
void ReadCharacters(GemsGrabRoundStartUI& ui, const Engine::Json& j,
                    std::vector<GemsGrabRoundStartUI::CharactersInfo> GemsGrabRoundStartUI::*member) {
    if (!j.is_array()) return;
    (ui.*member).assign(j.size(), {});
    // The list already has its full size here, so an entry that isn't an object leaves an empty
    // slot and later entries keep their positions.
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        if (!e.is_object()) continue;
        if (e.contains("characterPortret") && e["characterPortret"].is_string()) {
            Engine::Resources::Current().DeferReference(
                &ui, e["characterPortret"].get<std::string>(),
                [member, i](Engine::Component& c, Engine::Object* target) {
                    auto& self = static_cast<GemsGrabRoundStartUI&>(c);
                    if (i < (self.*member).size()) (self.*member)[i].characterPortret = dynamic_cast<Gui::UITexture*>(target);
                },
                Engine::ReferenceKind<Gui::UITexture>());
        }
        if (e.contains("characterName") && e["characterName"].is_string()) {
            Engine::Resources::Current().DeferReference(
                &ui, e["characterName"].get<std::string>(),
                [member, i](Engine::Component& c, Engine::Object* target) {
                    auto& self = static_cast<GemsGrabRoundStartUI&>(c);
                    if (i < (self.*member).size()) (self.*member)[i].characterName = dynamic_cast<Gui::Label*>(target);
                },
                Engine::ReferenceKind<Gui::Label>());
        }
    }
}
}  // namespace

void GemsGrabRoundStartUI::Register(Engine::ComponentRegistry& registry) {
    using Self = GemsGrabRoundStartUI;
    auto b = registry.Register<Self>("GemsGrabRoundStartUI");
    // Adds the shared fields to the same builder before this screen's own are registered.
    BindFields(b);
    b.Reference("vsPresentationContainer", &Self::vsPresentationContainer)
        .Field("delayOnShowVs", &Self::delayOnShowVs)
        .Setter("vsTweeners", UI::RefList(&Self::vsTweeners))
        .Setter("vsFinishTweeners", UI::RefList(&Self::vsFinishTweeners))
        .Setter("enemyCharacters", [](Self& s, const Engine::Json& j) { ReadCharacters(s, j, &Self::enemyCharacters); })
        .Setter("myTeamCharacters", [](Self& s, const Engine::Json& j) { ReadCharacters(s, j, &Self::myTeamCharacters); })
        .Reference("hud", &Self::hud);
}

}  // namespace Quillory::Hud
