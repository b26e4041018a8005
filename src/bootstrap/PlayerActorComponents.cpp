#include "bootstrap/PlayerActorComponents.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "combat/CombatFields.h"

#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/animation/PlayerAnimationEventsReceiver.h"
#include "match/player/camera/CameraMover.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/companions/FakeTarget.h"
#include "match/player/configurator/MatchPlayerConfiguratorComponents.h"
#include "match/player/control/MyLocalPlayerEntity.h"
#include "match/player/control/PlayerAttackCycle.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/MatchPlayerEntityComponents.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/MatchPlayerNetworkComponents.h"
#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerMovementSynchOld.h"
#include "match/player/network/PlayerMovementSynchPrediction1.h"
#include "match/player/network/PlayerMovementSynchPrediction2.h"
#include "match/player/network/PlayerMovementSynchZTLike.h"
#include "match/player/network/PlayerSynchStream.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BoxDamageWeapon.h"
#include "match/player/weapons/MultiShotgunWeapon.h"
#include "match/player/weapons/ShotgunWeapon.h"
#include "match/player/weapons/SingleShotWeapon.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/render/Camera.h"

namespace Bootstrap {

namespace {

using namespace Quillory::Match;
using CombatConstructionSystem::CombatFields;
using CombatConstructionSystem::Fields;

// A reference field held as a plain pointer: the component named by the path.
template <class T, class U>
void PointerRef(Engine::ComponentRegistry::Builder<T>& b, const std::string& name, U* T::*member) {
    CombatFields<T>(b).Pointer(name, member);
}

// A scene-node field: the transform of the object named by the path.
template <class T>
void NodeRef(Engine::ComponentRegistry::Builder<T>& b, const std::string& name, Engine::Transform* T::*member) {
    CombatFields<T>(b).Pointer(name, member);
}

template <class W>
Engine::ComponentRegistry::Builder<W> WeaponFields(Engine::ComponentRegistry& registry, const char* name) {
    auto b = registry.Register<W>(name);
    NodeRef<W>(b, "shootPoint", &W::shootPoint);
    NodeRef<W>(b, "aimPoint", &W::aimPoint);
    b.Field("blockMovingAfterPreshoot", static_cast<bool W::*>(&W::blockMovingAfterPreshoot))
        .Field("ignoreObstaclesOnRaycasts", static_cast<bool W::*>(&W::ignoreObstaclesOnRaycasts))
        .Field("ignoreSynchLocalCorrection", static_cast<bool W::*>(&W::ignoreSynchLocalCorrection));
    return b;
}

// The synchroniser class a list entry names, by default the one of its type.
Engine::Resources::RefTarget SynchroniserKind(const std::string& className, MovementSynchType type) {
    static constexpr const char* kByType[] = {"PlayerMovementSynchOld", "PlayerMovementSynchAdaptive",
                                              "PlayerMovementSynchZTLike", "PlayerMovementSynchPrediction1",
                                              "PlayerMovementSynchPrediction2"};
    const auto index = static_cast<size_t>(type);
    const std::string name = !className.empty()           ? className
                             : index < std::size(kByType) ? kByType[index]
                                                          : "";
    if (name == "PlayerMovementSynchOld") return Engine::ReferenceKind<PlayerMovementSynchOld>();
    if (name == "PlayerMovementSynchAdaptive") return Engine::ReferenceKind<PlayerMovementSynchAdaptive>();
    if (name == "PlayerMovementSynchZTLike") return Engine::ReferenceKind<PlayerMovementSynchZTLike>();
    if (name == "PlayerMovementSynchPrediction1")
        return Engine::ReferenceKind<PlayerMovementSynchPrediction1>();
    if (name == "PlayerMovementSynchPrediction2")
        return Engine::ReferenceKind<PlayerMovementSynchPrediction2>();
    return [](Engine::GameObject*) -> Engine::Object* { return nullptr; };
}

// Each entry: {"synchType": n, "synchController": path, "synchClass": optional class name}. The
// reference takes the component of the entry's class on the object at the path. Wiring: the
// stream's entity is the player entity, whose library builds on the stream's.
void RegisterSynchStream(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<PlayerSynchStream>("PlayerSynchStream");
    // The streamed entity is the player entity, held through what the stream needs of it.
    b.Setter("entity", [](PlayerSynchStream& c, const Engine::Json& j) {
        Engine::Resources::Current().DeferReference(
            &c, j.get<std::string>(),
            [](Engine::Component& owner, Engine::Object* target) {
                static_cast<PlayerSynchStream&>(owner).entity = dynamic_cast<PlayerBaseEntity*>(target);
            },
            Engine::ReferenceKind<PlayerBaseEntity>());
    });
    CombatFields<PlayerSynchStream>(b).Ref("view", &PlayerSynchStream::view);
    b.Setter("synchControllersList", [](PlayerSynchStream& c, const Engine::Json& j) {
        c.synchControllersList.clear();
        for (const auto& e : j) {
            const auto raw = e.at("synchType").get<int32_t>();
            if (raw < 0 || raw > static_cast<int32_t>(MovementSynchType::Prediction2))
                throw std::runtime_error("unknown synchType " + std::to_string(raw));
            const auto type = static_cast<MovementSynchType>(raw);
            const size_t index = c.synchControllersList.size();
            c.synchControllersList.push_back({type, nullptr});
            Engine::Resources::Current().DeferReference(
                &c, e.at("synchController").get<std::string>(),
                [index](Engine::Component& owner, Engine::Object* target) {
                    auto& list = static_cast<PlayerSynchStream&>(owner).synchControllersList;
                    if (index < list.size())
                        list[index].synchController = dynamic_cast<PlayerMovementSynch*>(target);
                },
                SynchroniserKind(e.value("synchClass", std::string()), type));
        }
    });
}

}  // namespace

void RegisterPlayerActorComponents(Engine::ComponentRegistry& registry) {
    MatchPlayerNetworkComponents::Register(registry);
    RegisterSynchStream(registry);
    MatchPlayerConfiguratorComponents::Register(registry);
    MatchPlayerEntityComponents::Register(registry);
    {
        // Wiring: the view's animation controller lives in a library built on the view's.
        auto b =
            registry.Register<PlayerCharacterView>("PlayerCharacterView")
                .Field("maxAngleForAttack", &PlayerCharacterView::maxAngleForAttack)
                .Field("targetFindDistance", &PlayerCharacterView::targetFindDistance)
                .Field("PlayerRotationLerpMultiplier", &PlayerCharacterView::PlayerRotationLerpMultiplier);
        CombatFields<PlayerCharacterView>(b)
            .Ref("weapon", &PlayerCharacterView::weapon)
            .Ref("animationController", &PlayerCharacterView::animationController)
            .Ref("characterCollider", &PlayerCharacterView::characterCollider);
    }
    WeaponFields<SingleShotWeapon>(registry, "SingleShotWeapon")
        .Field("predictionMultiplier",
               static_cast<float SingleShotWeapon::*>(&SingleShotWeapon::predictionMultiplier));
    WeaponFields<ShotgunWeapon>(registry, "ShotgunWeapon")
        .Field("predictionMultiplier",
               static_cast<float ShotgunWeapon::*>(&ShotgunWeapon::predictionMultiplier))
        .Field("shotgunBulletCount", &ShotgunWeapon::shotgunBulletCount)
        .Field("shotgundDegree", &ShotgunWeapon::shotgundDegree)
        .Field("customStartDegree", &ShotgunWeapon::customStartDegree)
        .Field("customOffest", &ShotgunWeapon::customOffest);
    WeaponFields<MultiShotgunWeapon>(registry, "MultiShotgunWeapon")
        .Field("shotgunBulletCount", &MultiShotgunWeapon::shotgunBulletCount)
        .Field("shotgundDegree", &MultiShotgunWeapon::shotgundDegree)
        .Field("changeBulletAfterValue", &MultiShotgunWeapon::changeBulletAfterValue);
    WeaponFields<BoxDamageWeapon>(registry, "BoxDamageWeapon")
        .Field("raycastBoxCenter", &BoxDamageWeapon::raycastBoxCenter)
        .Field("raycastBoxSize", &BoxDamageWeapon::raycastBoxSize);
    {
        auto b = registry.Register<PlayerAnimationController>("PlayerAnimationController")
                     .Field("moveAnimationSpeedMultiplier", &PlayerAnimationController::moveAnimationSpeedMultiplier)
                     .Field("abilityActivateSpeedMulti", &PlayerAnimationController::abilityActivateSpeedMulti)
                     .Field("abilityShootSpeedMulti", &PlayerAnimationController::abilityShootSpeedMulti)
                     .Field("blockShootLayerWhenUseAbility", &PlayerAnimationController::blockShootLayerWhenUseAbility)
                     .Field("useLoopShoot", &PlayerAnimationController::useLoopShoot);
        b.Setter("defaultAttackAnimation", [](PlayerAnimationController& c, const Engine::Json& j) {
            c.defaultAttackAnimation = static_cast<AttackAnimationType>(std::clamp(j.get<int32_t>(), 0, 3));
        });
        PointerRef<PlayerAnimationController, Animation::Animator>(b, "animator", &PlayerAnimationController::animator);
    }
    registry.Register<PlayerAnimationEventsReceiver>("PlayerAnimationEventsReceiver");
    registry.Register<BaseBullet>("BaseBullet");
    registry.Register<AmmoController>("AmmoController");
    registry.Register<MyLocalPlayerEntity>("MyLocalPlayerEntity");
    registry.Register<PlayerController>("PlayerController")
        .Field("delayOnChangeTarget", &PlayerController::delayOnChangeTarget)
        .Field("delayOnChangeTargetOnKill", &PlayerController::delayOnChangeTargetOnKill);
    registry.Register<PlayerAttackCycle>("PlayerAttackCycle")
        .Field("preShootTime", &PlayerAttackCycle::preShootTime);
    registry.Register<PlayerTargetFindController>("PlayerTargetFindController");
    registry.Register<FakeTarget>("FakeTarget");
    {
        auto b = registry.Register<PlayerCameraController>("PlayerCameraController")
                     .Field("distance", &PlayerCameraController::distance)
                     .Field("slopeAngle", &PlayerCameraController::slopeAngle)
                     .Field("orthographicWorldWidth", &PlayerCameraController::orthographicWorldWidth)
                     .Field("targetOffset", &PlayerCameraController::targetOffset)
                     .Field("maxCamLag", &PlayerCameraController::maxCamLag)
                     .Field("camLagSpeed", &PlayerCameraController::camLagSpeed)
                     .Field("lagSensetive", &PlayerCameraController::lagSensetive);
        PointerRef<PlayerCameraController, Render::Camera>(b, "camera", &PlayerCameraController::camera);
    }
    {
        auto b = registry.Register<CameraMover>("CameraMover");
        PointerRef<CameraMover, PlayerCameraController>(b, "playerCamera", &CameraMover::playerCamera);
    }
}

}  // namespace Bootstrap
