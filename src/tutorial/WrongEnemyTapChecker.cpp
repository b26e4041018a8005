/*
 * Collects taps during a match and shows a hint message when they look misplaced. RegisterTap and
 * RegisterMobTap store positions with their ages; on each Update, Tick ages them and reacts once
 * enough of them lie close together. Presses on an ability that is not ready, and a reminder for a
 * player who does not shoot, end in the same ShowMessage. The age and position lists are parallel,
 * so an entry must be added to or removed from both.
 */
#include "tutorial/WrongEnemyTapChecker.h"

#include <glm/geometric.hpp>

#include "abilities/InGameActivateAbilityButton.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"

#include "match/controls/joystick/JoystickInput.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "tutorial/FirstStepsTutorialUI.h"
#include "tutorial/TutorialHintReport.h"
#include "tutorial/TutorialSpamBannerUI.h"
#include "ui/touchzones/UITouchManager.h"

namespace Quillory {

void WrongEnemyTapChecker::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WrongEnemyTapChecker>("WrongEnemyTapChecker")
        .Reference("wrongTapMessageObject", &WrongEnemyTapChecker::wrongTapMessageObject)
        .Reference("wrongTapMessageLabel", &WrongEnemyTapChecker::wrongTapMessageLabel)
        .Field("showLabelTime", &WrongEnemyTapChecker::showLabelTime)
        .Field("howLongStoreTapTime", &WrongEnemyTapChecker::howLongStoreTapTime)
        .Field("maxTapStorageCount", &WrongEnemyTapChecker::maxTapStorageCount)
        .Field("tapCountWhenCheck", &WrongEnemyTapChecker::tapCountWhenCheck);
}

int32_t WrongEnemyTapChecker::ShownCount() { return Engine::PlayerPrefs::Current().GetInt(kShownCountKey, 0); }

void WrongEnemyTapChecker::Start() { Configure(); }

void WrongEnemyTapChecker::Configure() {
    // The limit follows the screen height: at 1080 pixels it is 54.
    maxSumDistance = static_cast<float>(Engine::Screen::height()) * 0.05f;
    // Without a joystick the radius keeps the value it had.
    if (auto* joystick = Match::JoystickInput::Instance()) targetRadiusPx = joystick->Joystick().StickRadiusPx() * 0.5f;
}

void WrongEnemyTapChecker::HookAbilityButton() {
    // Update calls this each frame because the button may appear late; a missing link merely puts
    // the hook off to the next frame.
    if (abilityPressed_.Connected()) return;
    auto* ui = AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI::Instance();
    auto* button = ui ? ui->FirstAbilityButton() : nullptr;
    auto* activate = button ? button->abilityActivateButton.Get() : nullptr;
    if (!activate) return;
    // The situation and the round gate are read at the click, not when the handler is added.
    abilityPressed_ = activate->ClickedWhileNotReady.Add([this] { OnAbilityClickedWhileUnavailable(Read(), AbilityRoundGateOpen()); });
}

bool WrongEnemyTapChecker::AbilityRoundGateOpen() const {
    using Match::GameMode;
    const GameMode mode = Modes::GlobalGameModeInfo::CurrentGameMode();
    // Only the two battle royale modes depend on the round; there, a missing controller keeps the
    // gate closed.
    if (mode != GameMode::BattleRoyale && mode != GameMode::BattleRoyaleTraining) return true;
    const auto* controller = Modes::BaseGameModeController::Instance();
    return controller && controller->currentGameState == Modes::CurrentGameState::RoundInProgress;
}

void WrongEnemyTapChecker::Update() {
    HookAbilityButton();
    // One reading serves both ticks, so they judge the same state.
    const Situation s = Read();
    Tick(Engine::Time::deltaTime(), s);
    if (checking_) {
        const Match::GameController* gc = Match::GameController::Instance();
        const Match::PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
        TickShootingReminder(Engine::Time::deltaTime(), me && me->IsShooting(), s);
    }
}

void WrongEnemyTapChecker::OnDestroy() {
    abilityPressed_.Disconnect();
    SetChecking(false);
}

WrongEnemyTapChecker::Situation WrongEnemyTapChecker::Read() const {
    Situation s;
    const Match::GameController* gc = Match::GameController::Instance();
    const Match::PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
    s.hasPlayer = me != nullptr;
    s.hasTarget = me && me->CurrentTarget();
    s.battlesCount = Match::PlayerStatistics::Get(Match::PlayerStatistics::AllBattles);
    // The first-steps screen's spam banner is the only one; without that screen none shows.
    const TutorialSpamBannerUI* banner = FirstStepsTutorialUI::SpamBanner();
    s.spamBannerShowing = banner && banner->IsShown();
    return s;
}

bool WrongEnemyTapChecker::NearTarget(glm::vec2 screenPx) const {
    auto* joystick = Match::JoystickInput::Instance();
    // A touch inside the joystick's area belongs to the joystick, even with a target beneath it.
    if (joystick && joystick->Joystick().IsInJoystickArea(screenPx)) return false;
    const Match::PlayerCameraController* rig = Match::PlayerCameraController::instance();
    const Match::InGameTargets* targets = Match::InGameTargets::Instance();
    if (!rig || !rig->camera || !targets) return false;
    for (const Match::ITargetable* t : targets->DamageablesList()) {
        const CombatConstructionSystem::IDamageable* d = t ? t->Damageable() : nullptr;
        const Engine::Transform* node = d ? d->mainTransform() : nullptr;
        if (!node) continue;
        const glm::vec2 p(rig->camera->WorldToScreenPoint(node->position()));
        const glm::vec2 delta = p - screenPx;
        // Squared lengths spare the root. With a radius of 50, an offset of (30,30) gives 1800 <
        // 2500 and counts, while (30,40) gives exactly 2500 and does not.
        if (glm::dot(delta, delta) < targetRadiusPx * targetRadiusPx) return true;
    }
    return false;
}

void WrongEnemyTapChecker::RegisterTap(glm::vec2 screenPx) { RegisterTap(screenPx, Read()); }

bool WrongEnemyTapChecker::RegisterMobTap(glm::vec2 screenPx) {
    const Situation s = Read();
    return RegisterMobTap(screenPx, s.hasPlayer && s.hasTarget && NearTarget(screenPx), s);
}

void WrongEnemyTapChecker::RegisterTap(glm::vec2 screenPx, const Situation& s) {
    if (!s.hasPlayer || !Collecting(s)) return;
    Store(screenPx);
    // While the message is up a single tap is enough to react; otherwise Tick decides by count and
    // distance.
    if (showing_) React(s);
}

bool WrongEnemyTapChecker::RegisterMobTap(glm::vec2 screenPx, bool nearTarget, const Situation& s) {
    if (!s.hasPlayer || !s.hasTarget || !nearTarget) return false;
    Store(screenPx);
    // Cleared before React, because ShowMessage would otherwise pick the empty-ground text.
    EmptyGroundTap = false;
    Engine::Debug::LogError("TAP ON MOB!!!");
    React(s);
    // True means that the tap was taken as one on a mob, whether or not a message appeared.
    return true;
}

void WrongEnemyTapChecker::ResetTaps() {
    ages_.clear();
    positions_.clear();
}

// The slot reused once full is the first in the list, whatever its age.
void WrongEnemyTapChecker::Store(glm::vec2 screenPx) {
    // With a maximum of zero nothing is stored: the size test fails and the list is empty.
    if (static_cast<int32_t>(positions_.size()) < maxTapStorageCount) {
        ages_.push_back(0.0f);
        positions_.push_back(screenPx);
    } else if (!positions_.empty()) {
        ages_[0] = 0.0f;
        positions_[0] = screenPx;
    }
}

void WrongEnemyTapChecker::Tick(float dt, const Situation& s) {
    if (!s.hasPlayer || !Collecting(s)) ResetTaps();
    // Going backwards, an erase shifts only entries already aged. The test comes before the
    // decrement, so the unsigned index ends at 0 without wrapping.
    for (size_t i = positions_.size(); i-- > 0;) {
        ages_[i] += dt;
        if (ages_[i] > howLongStoreTapTime) {
            ages_.erase(ages_.begin() + static_cast<std::ptrdiff_t>(i));
            positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    currentSumDistance_ = 0.0f;
    // This is the path from tap to tap, not the spread: (0,0), (30,0), (0,0) adds up to 60 and
    // misses a limit of 54.
    for (size_t i = 1; i < positions_.size(); ++i) currentSumDistance_ += glm::distance(positions_[i - 1], positions_[i]);
    // The emptiness test matters when tapCountWhenCheck is zero or less, as an empty list would
    // then pass the count.
    const bool qualify = static_cast<int32_t>(positions_.size()) >= tapCountWhenCheck &&
                         currentSumDistance_ < maxSumDistance && Collecting(s) && !positions_.empty();
    if (qualify) {
        React(s);
    } else if (showing_) {
        messageTimer_ += dt;
        if (messageTimer_ > showLabelTime) HideMessage();
    }
}

void WrongEnemyTapChecker::React(const Situation& s) {
    if (!Collecting(s) || positions_.empty()) return;
    // Raised before the battle limit and the banner are looked at, so listeners also hear of taps
    // that bring no message. In that case the taps stay stored, and a later tick can raise it
    // again.
    WrongTapDetected.Raise();
    // The limit is inclusive: a count equal to kMaxHintedBattles still gets the message.
    if (s.battlesCount <= kMaxHintedBattles && !s.spamBannerShowing) ShowMessage();
}

void WrongEnemyTapChecker::ShowMessage() {
    // Showing again while the message is up restarts its display time.
    messageTimer_ = 0.0f;
    showing_ = true;
    if (auto* object = wrongTapMessageObject.Get()) object->SetActive(true);
    // The first match wins: an ability press beats empty ground, which beats the ability step.
    // With both EmptyGroundTap and abilityStepMessage set, the empty-ground text appears.
    messageKey_ = abilityFlag_ ? kAbilityKey : EmptyGroundTap ? kEmptyGroundKey : abilityStepMessage ? kAbilityStepKey : kDefaultKey;
    if (auto* label = wrongTapMessageLabel.Get()) label->SetText(Localisation::Localization::Get(messageKey_));
    PlaceMessage();
    TutorialHintReport::CountShown(kShownCountKey, 1);
    // The taps are used up, so the same group does not trigger again on the next tick.
    ResetTaps();
}

// Two label heights above the middle of the screen, through the interface camera.
void WrongEnemyTapChecker::PlaceMessage() {
    auto* object = wrongTapMessageObject.Get();
    const UI::UITouchManager* touch = UI::UITouchManager::Instance();
    const Gui::UICamera* camera = touch ? touch->uiCamera.Get() : nullptr;
    if (!object || !camera) return;
    const int32_t labelHeight = wrongTapMessageLabel ? wrongTapMessageLabel->height() : 0;
    // At 1920 by 1080 with a label height of 40 the point is (960, 620); without a label it is the
    // exact middle.
    const glm::vec2 at(static_cast<float>(Engine::Screen::width() / 2),
                       static_cast<float>(2 * labelHeight + Engine::Screen::height() / 2));
    object->transform()->SetPosition(camera->ScreenToWorld(at));
}

void WrongEnemyTapChecker::HideMessage() {
    // Taps made while the message was up do not count towards the next one.
    ResetTaps();
    showing_ = false;
    if (auto* object = wrongTapMessageObject.Get()) object->SetActive(false);
}

void WrongEnemyTapChecker::OnAbilityClickedWhileUnavailable(const Situation& s, bool roundGateOpen) {
    if (s.spamBannerShowing || !roundGateOpen || s.battlesCount > kMaxHintedBattles) return;
    // Set only around ShowMessage, which reads it to choose the text; left on, it would give later
    // tap messages the ability text too.
    abilityFlag_ = true;
    ShowMessage();
    abilityFlag_ = false;
}

void WrongEnemyTapChecker::SetChecking(bool on) {
    // Repeating the current value must not restart the reminder's progress.
    if (on == checking_) return;
    checking_ = on;
    shootingProgress_ = 0.0f;
    reminderDue_ = false;
}

void WrongEnemyTapChecker::TickShootingReminder(float dt, bool shooting, const Situation& s) {
    if (!checking_) return;
    // The reminder comes one tick after the time has run out, and shooting in that tick does not
    // cancel it. Progress restarts even when the battle limit or the banner holds the message
    // back.
    if (reminderDue_) {
        reminderDue_ = false;
        shootingProgress_ = 0.0f;
        if (s.battlesCount <= kMaxHintedBattles && !s.spamBannerShowing) ShowMessage();
        return;
    }
    if (shooting) shootingProgress_ = 0.0f;
    // Progress is a share of kShootingReminderSeconds, so 1.0 is the whole wait. A tick with
    // shooting starts from zero but still adds its own share.
    shootingProgress_ += dt / kShootingReminderSeconds;
    if (shootingProgress_ > 1.0f) reminderDue_ = true;
}

}  // namespace Quillory
