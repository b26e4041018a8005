/*
 * Reacts to wrong taps in the first-steps match: a tap shows a banner, freezes and protects the
 * local player and restores the mobs' health. Teleport ends that state by moving the player to the
 * current wave's point and lifting the block, so it has to follow each banner. The number of
 * banners is limited per wave.
 */
#include "tutorial/TutorialGeniusPlayerHandler.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "tutorial/FirstStepsTutorialUI.h"
#include "tutorial/JoystickTapHintService.h"
#include "tutorial/TutorialSpamBannerUI.h"
#include "tutorial/WrongEnemyTapChecker.h"

namespace Quillory {

namespace {
struct Statics {
    Engine::Ref<TutorialGeniusPlayerHandler> instance;
};
Statics& S() { return Engine::World::Current().Get<Statics>(); }

Match::PlayerBaseEntity* LocalPlayer() {
    auto* gc = Match::GameController::Instance();
    return gc ? gc->LocalPlayer() : nullptr;
}

void HealMobs() {
    auto* targets = Match::InGameTargets::Instance();
    if (!targets) return;
    // Registered mobs of other classes are skipped by the cast.
    for (Match::IRegisteredMob* mob : targets->Mobs())
        if (auto* m = dynamic_cast<Mobs::MobBaseController*>(mob)) m->RestoreFullHealth();
}
}  // namespace

void TutorialGeniusPlayerHandler::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialGeniusPlayerHandler>("TutorialGeniusPlayerHandler")
        .Reference("teleportPoint", &TutorialGeniusPlayerHandler::teleportPoint)
        .Reference("secondTeleportPoint", &TutorialGeniusPlayerHandler::secondTeleportPoint);
}

TutorialGeniusPlayerHandler* TutorialGeniusPlayerHandler::Instance() { return S().instance.Get(); }

void TutorialGeniusPlayerHandler::Awake() { S().instance = this; }

void TutorialGeniusPlayerHandler::OnDestroy() {
    // The handler captures this, so the connection must not outlive the object.
    wrongTap_.Disconnect();
    if (S().instance.Get() == this) S().instance = nullptr;
}

void TutorialGeniusPlayerHandler::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Dropping the old connection first means that a tap is never handled twice. If no checker
    // exists, the component still counts as enabled, and only switching it off and on looks again.
    wrongTap_.Disconnect();
    if (!on) return;
    if (auto* checker = JoystickTapHintService::Checker()) wrongTap_ = checker->WrongTapDetected.Add([this] { OnWrongTap(); });
}

// Refills the allowance instead of adding to it, so banners left from the first wave do not carry
// over.
void TutorialGeniusPlayerHandler::PrepareSecondWave() {
    bannersLeft_ = kBannersPerWave;
    point_ = 2;
}

void TutorialGeniusPlayerHandler::OnWrongTap() {
    TutorialSpamBannerUI* banner = FirstStepsTutorialUI::SpamBanner();
    // Taps under an open banner cost nothing. With one banner left, the next tap takes the count
    // to 0 and later ones are ignored until the second wave is prepared.
    if ((banner && banner->IsShown()) || bannersLeft_ <= 0) return;
    --bannersLeft_;
    if (banner) banner->Show();
    if (auto* me = LocalPlayer()) {
        me->SetMovementBlocked(true);
        me->SetImmortal(true);
    }
    HealMobs();
}

void TutorialGeniusPlayerHandler::Teleport() {
    auto* me = LocalPlayer();
    // Any value other than 2 selects the first point.
    Engine::Transform* point = (point_ == 2 ? secondTeleportPoint : teleportPoint).Get();
    if (me && point) {
        Engine::Transform* body = me->mainTransform();
        if (!body) body = me->transform();
        body->SetPosition(point->position());
        body->SetRotation(point->rotation());
    }
    // Done again here because the mobs may have lost health since the banner appeared.
    HealMobs();
    // Runs even if the point is missing: the player then stays in place but is still released and
    // healed.
    if (me) {
        me->SetMovementBlocked(false);
        me->SetImmortal(false);
        me->Heal(kTeleportHeal);
    }
}

}  // namespace Quillory
