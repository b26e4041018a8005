/*
 * Plays the battle-royale round start: it hides the common display, shows the map and finishes
 * when both the map and the camera zoom have ended. The two can end in either order, so the zoom's
 * event and Update both test for the end. The map is reached through the functions in links, and a
 * map that does not start is replaced by the zoom alone, or by an immediate finish without a
 * camera mover. Finish raises the event and then restores the display.
 */
#include "modes/hud/BattleRoyaleRoundStartUI.h"

#include "match/player/camera/CameraMover.h"
#include "match/player/camera/PlayerCameraController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"

namespace Quillory::Hud {

namespace {
void SetActive(Engine::GameObject* go, bool on) {
    // Objects already in the wanted state are not switched again.
    if (go && go->activeSelf() != on) go->SetActive(on);
}
Match::CameraMover* Mover() {
    auto* camera = Match::PlayerCameraController::instance();
    return camera ? camera->GetComponent<Match::CameraMover>() : nullptr;
}
}  // namespace

void BattleRoyaleRoundStartUI::Awake() {
    const auto& d = world()->Statics<BattleRoyaleRoundStartUI>().defaults;
    // The world's defaults fill only the links that are still empty, so links set before Awake are
    // kept.
    if (!links.showMap) links.showMap = d.showMap;
    if (!links.mapFinished) links.mapFinished = d.mapFinished;
    if (!links.firstTeamCameraPoints) links.firstTeamCameraPoints = d.firstTeamCameraPoints;
    if (Modes::GlobalGameModeInfo::CurrentGameMode() == Match::GameMode::BattleRoyale) {
        // These replace the bound field values in this mode.
        cameraFov = 30.0f;
        changeFovSpeed = 6.0f;
        cameraMoveSpeed = 2.0f;
        cameraMoveTime = 2.0f;
    }
}

void BattleRoyaleRoundStartUI::OnDestroy() { Unsubscribe(); }

void BattleRoyaleRoundStartUI::Unsubscribe() {
    // May be called at any time: without a subscription it does nothing.
    if (!zoomSubscribed_) return;
    zoomSubscribed_ = false;
    if (auto* mover = Mover()) mover->ZoomFinished.Remove(Engine::EventKey::Of(this, &BattleRoyaleRoundStartUI::Finish));
}

void BattleRoyaleRoundStartUI::Show() {
    BaseRoundStartUI::Show();
    shown_ = true;
    // Reset so that a fallback in an earlier showing does not count as this map's end.
    mapFallbackFinished_ = false;
    if (auto* h = hud.Get()) SetActive(h->commonInfoContainer.Get(), false);
    SetActive(mapPresentationContainer.Get(), true);
    if (auto* label = gameModeNameLabel.Get()) {
        const auto selection = Modes::GlobalGameModeInfo::Selection();
        label->SetText(selection && !selection->TitleKey.empty() ? Localisation::Localization::Get(selection->TitleKey)
                                                                 : std::string());
    }
    if (auto* label = gameModeRules.Get()) label->SetText(kRules);
    // False when there is no link or the map does not start, which leads to the fallback below.
    const bool presenting = links.showMap && links.showMap(map.Get());
    auto* mover = Mover();
    if (mover) {
        mover->PrepareZoom(kStartSize, kSizeSpeed);
        // Removes the listener of an earlier showing first, so one zoom does not report twice.
        Unsubscribe();
        zoomSubscribed_ = true;
        zoomFinished_ = false;
        mover->ZoomFinished.Add(Engine::EventKey::Of(this, &BattleRoyaleRoundStartUI::Finish), [this] { OnZoomFinished(); }).Detach();
    }
    if (!presenting) {
        // Without the map's presentation nothing would ever go on: it ends at once, and the
        // camera's zoom that it would have begun starts now.
        Engine::Debug::LogError("[BattleRoyaleRoundStartUI] no map presentation: the round start goes on at once", this);
        // Set before the zoom starts, so that the zoom's end finds the map finished and closes the
        // screen.
        mapFallbackFinished_ = true;
        if (mover) {
            mover->StartZoom();
        } else {
            // Without a mover no zoom end would ever arrive, so the screen finishes now.
            Finish();
        }
    }
}

// The map begins the camera zoom before its own fade ends: hiding the presentation then would stop
// the map for good, so the screen finishes once both have ended.
void BattleRoyaleRoundStartUI::OnZoomFinished() {
    zoomFinished_ = true;
    if (shown_ && IsMapFinished()) Finish();
}

void BattleRoyaleRoundStartUI::Update() {
    // Covers the map ending after the zoom. RestoreHud clears both flags, so this does not finish
    // the same showing again.
    if (shown_ && zoomFinished_ && IsMapFinished()) Finish();
}

bool BattleRoyaleRoundStartUI::IsMapFinished() const {
    if (mapFallbackFinished_) return true;
    // Without a link the map never counts as finished, except through the fallback.
    return links.mapFinished && links.mapFinished(map.Get());
}

void BattleRoyaleRoundStartUI::RestoreHud() {
    // The zoom may still be running when the screen is skipped; its end must not finish a closed
    // screen.
    Unsubscribe();
    zoomFinished_ = false;
    SetActive(mapPresentationContainer.Get(), false);
    if (auto* h = hud.Get()) {
        SetActive(h->commonInfoContainer.Get(), true);
        h->ShowPrepareToStart();
    }
    shown_ = false;
}

void BattleRoyaleRoundStartUI::Finish() {
    ++finishes_;
    // Raises RoundStartFinished while the map container is still up; the display comes back after
    // the listeners have run.
    BaseRoundStartUI::Finish();
    RestoreHud();
}

// Goes through the shown state straight to the restored one. RoundStartFinished is not raised and
// the finish is not counted.
void BattleRoyaleRoundStartUI::Skip() {
    if (auto* h = hud.Get()) SetActive(h->commonInfoContainer.Get(), false);
    SetActive(mapPresentationContainer.Get(), true);
    RestoreHud();
}

float BattleRoyaleRoundStartUI::PresentationDuration() {
    const auto points = links.firstTeamCameraPoints ? links.firstTeamCameraPoints() : std::vector<glm::vec3>{};
    // With fewer than two points or no speed there is no sweep: the duration is 0 and the stored
    // ends stay as they were.
    if (points.size() < 2 || cameraMoveSpeed <= 0) return 0.0f;
    auto* camera = Match::PlayerCameraController::instance();
    const float height = camera ? camera->transform()->position().y : 0.0f;
    sweepStart_ = glm::vec3(points[0].x, height, points[0].z);
    // Both ends share the first point's x and the camera's height, so only z counts: from z 0 to z
    // 30 at speed 2 takes 15 seconds.
    sweepEnd_ = glm::vec3(points[0].x, height, points[1].z);
    return glm::distance(sweepStart_, sweepEnd_) / cameraMoveSpeed;
}

void BattleRoyaleRoundStartUI::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<BattleRoyaleRoundStartUI>("BattleRoyaleRoundStartUI");
    BindFields(b);
    // The map belongs to this screen alone, so it is bound in addition to the shared fields.
    b.Reference("map", &BattleRoyaleRoundStartUI::map);
}

}  // namespace Quillory::Hud
