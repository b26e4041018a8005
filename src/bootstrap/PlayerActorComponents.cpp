/*
 * Registers the components of a player actor under the names templates use, together with the
 * fields a template may set. Plain values are bound directly to members, while references are
 * given as paths and resolved to components. The movement synchronisers need more work, because
 * each list entry names a type, a path and perhaps a class, and these must lead to one component.
 * Weapons, animation, controls, targeting, companions and camera add their own components through
 * the same registry.
 */
#include "bootstrap/PlayerActorComponents.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/CombatUnitSynch.h"

#include "match/controls/joystick/JoystickInput.h"
#include "match/hud/AboveHeadProgressBarKillShotUI.h"
#include "match/hud/AboveHeadProgressBarUI.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/AmmoSlotUI.h"
#include "match/hud/ReloadBarUI.h"
#include "match/player/animation/MatchPlayerAnimationComponents.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/camera/MatchPlayerCameraComponents.h"
#include "match/player/companions/MatchPlayerCompanionsComponents.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/control/MatchPlayerControlComponents.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerMovementSynchOld.h"
#include "match/player/network/PlayerMovementSynchPrediction1.h"
#include "match/player/network/PlayerMovementSynchPrediction2.h"
#include "match/player/network/PlayerMovementSynchZTLike.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/network/PlayerSynchStream.h"
#include "match/player/targeting/MatchPlayerTargetingComponents.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/player/weapons/MatchPlayerWeaponsComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Bootstrap {

namespace {

using namespace Quillory::Match;
using CombatConstructionSystem::CombatFields;
using CombatConstructionSystem::Fields;

// A reference field held as a plain pointer: the component named by the path.
template <class T, class U>
void PointerRef(Engine::ComponentRegistry::Builder<T>& b, const std::string& name, U* T::*member) {
    // Both template arguments are written out at the calls, which fixes the owner and the target
    // type and makes the compiler check them against the member.
    CombatFields<T>(b).Pointer(name, member);
}

// The synchroniser class a list entry names, by default the one of its type.
Engine::Resources::RefTarget SynchroniserKind(const std::string& className, MovementSynchType type) {
    // Indexed by the numeric value of MovementSynchType, so this order must follow the enum.
    // Adding or moving an enumerator without changing the array would pick the wrong class by
    // default.
    static constexpr const char* kByType[] = {"PlayerMovementSynchOld", "PlayerMovementSynchAdaptive",
                                              "PlayerMovementSynchZTLike", "PlayerMovementSynchPrediction1",
                                              "PlayerMovementSynchPrediction2"};
    const auto index = static_cast<size_t>(type);
    // A class name in the entry wins over the type. With no name, type value 1 gives
    // "PlayerMovementSynchAdaptive"; a value past the end of the array gives an empty name, which
    // matches none of the tests below.
    const std::string name = !className.empty()           ? className
                             : index < std::size(kByType) ? kByType[index]
                                                          : "";
    // A name from the data cannot be a template argument, so each class needs its own test here. A
    // new synchroniser needs a line here as well as its registration.
    if (name == "PlayerMovementSynchOld") return Engine::ReferenceKind<PlayerMovementSynchOld>();
    if (name == "PlayerMovementSynchAdaptive") return Engine::ReferenceKind<PlayerMovementSynchAdaptive>();
    if (name == "PlayerMovementSynchZTLike") return Engine::ReferenceKind<PlayerMovementSynchZTLike>();
    if (name == "PlayerMovementSynchPrediction1")
        return Engine::ReferenceKind<PlayerMovementSynchPrediction1>();
    if (name == "PlayerMovementSynchPrediction2")
        return Engine::ReferenceKind<PlayerMovementSynchPrediction2>();
    // An unknown class name does not throw: this lookup finds nothing on any object, so the entry
    // keeps a null synchroniser.
    return [](Engine::GameObject*) -> Engine::Object* { return nullptr; };
}

// Each entry: {"synchType": n, "synchController": path, "synchClass": optional class name}. The
// reference takes the component of the entry's class on the object at the path.
void RegisterSynchStream(Engine::ComponentRegistry& registry) {
    // The builder is kept in a variable because both the setters and PointerRef add to the same
    // registration.
    auto b = registry.Register<PlayerSynchStream>("PlayerSynchStream");
    // The streamed entity is the player entity, held through what the stream needs of it.
    b.Setter("entity", [](PlayerSynchStream& c, const Engine::Json& j) {
        // Only the path is handed over here. The pointer is set in the callback, once the target
        // has been looked up, so the order in which objects appear in a template does not matter
        // to this setter.
        Engine::Resources::Current().DeferReference(
            &c, j.get<std::string>(),
            [](Engine::Component& owner, Engine::Object* target) {
                // The owner is the stream passed above, so a static_cast is enough. The target
                // arrives as a general object and needs the checked cast, which leaves null when
                // it is not a player entity.
                static_cast<PlayerSynchStream&>(owner).entity = dynamic_cast<PlayerBaseEntity*>(target);
            },
            Engine::ReferenceKind<PlayerBaseEntity>());
    });
    PointerRef<PlayerSynchStream, Realtime::RealtimeView>(b, "view", &PlayerSynchStream::view);
    b.Setter("synchControllersList", [](PlayerSynchStream& c, const Engine::Json& j) {
        // Reading the field replaces the list. Without the clear, a second read would append its
        // entries after the old ones.
        c.synchControllersList.clear();
        for (const auto& e : j) {
            const auto raw = e.at("synchType").get<int32_t>();
            // The raw number is checked before it becomes an enum value, so the list holds no type
            // outside the known range. With Prediction2 as the last value, -1 or anything above it
            // throws, and the message shows the number.
            if (raw < 0 || raw > static_cast<int32_t>(MovementSynchType::Prediction2))
                throw std::runtime_error("unknown synchType " + std::to_string(raw));
            const auto type = static_cast<MovementSynchType>(raw);
            // The position is taken before the push, so it is the index of the new entry: 0 for
            // the first, 1 for the second. The callback captures this index and not a pointer to
            // the entry, because later pushes can move the vector's storage.
            const size_t index = c.synchControllersList.size();
            // The entry goes in at once with a null synchroniser, which keeps the list in the
            // order of the data whatever order the references resolve in. Code that reads the list
            // earlier must expect the null.
            c.synchControllersList.push_back({type, nullptr});
            Engine::Resources::Current().DeferReference(
                &c, e.at("synchController").get<std::string>(),
                [index](Engine::Component& owner, Engine::Object* target) {
                    // The list is reached through the owner again, as it stands when the reference
                    // resolves.
                    auto& list = static_cast<PlayerSynchStream&>(owner).synchControllersList;
                    // If the list has become shorter since the path was noted, the assignment is
                    // dropped instead of writing past the end.
                    if (index < list.size())
                        list[index].synchController = dynamic_cast<PlayerMovementSynch*>(target);
                },
                SynchroniserKind(e.value("synchClass", std::string()), type));
        }
    });
    // The strings are the keys looked for in template data and the member pointers are where the
    // values go. A member can be renamed freely, but changing a string cuts off the data that uses
    // it.
    registry.Register<PlayerMovementSynchAdaptive>("PlayerMovementSynchAdaptive")
        .Field("positionSyncSpeedMultiplier", &PlayerMovementSynchAdaptive::positionSyncSpeedMultiplier)
        .Field("rotationSyncSpeedMultiplier", &PlayerMovementSynchAdaptive::rotationSyncSpeedMultiplier)
        .Field("positionPredictionMultiplier", &PlayerMovementSynchAdaptive::positionPredictionMultiplier)
        .Field("teleportationThreshold", &PlayerMovementSynchAdaptive::teleportationThreshold);
    // These keys differ from those of the adaptive synchroniser, prefix and spelling included, so
    // a block of settings cannot be moved from one class to the other unchanged.
    registry.Register<PlayerMovementSynchOld>("PlayerMovementSynchOld")
        .Field("m_PositionSyncSpeedMultipler", &PlayerMovementSynchOld::m_PositionSyncSpeedMultipler)
        .Field("m_RotationSyncSpeedMultipler", &PlayerMovementSynchOld::m_RotationSyncSpeedMultipler)
        .Field("m_PredictionMultipler", &PlayerMovementSynchOld::m_PredictionMultipler)
        .Field("m_TeleportationThreshold", &PlayerMovementSynchOld::m_TeleportationThreshold);
    registry.Register<PlayerMovementSynchPrediction1>("PlayerMovementSynchPrediction1")
        .Field("positionPredictionTime", &PlayerMovementSynchPrediction1::positionPredictionTime)
        .Field("teleportationThreshold", &PlayerMovementSynchPrediction1::teleportationThreshold);
    // Takes the speed multipliers as well as a prediction time, and has a lag multiplier of its
    // own that the other synchronisers do not register.
    registry.Register<PlayerMovementSynchPrediction2>("PlayerMovementSynchPrediction2")
        .Field("positionSyncSpeedMultiplier", &PlayerMovementSynchPrediction2::positionSyncSpeedMultiplier)
        .Field("rotationSyncSpeedMultiplier", &PlayerMovementSynchPrediction2::rotationSyncSpeedMultiplier)
        .Field("positionLagPredictionMultiplier",
               &PlayerMovementSynchPrediction2::positionLagPredictionMultiplier)
        .Field("positionPredictionTime", &PlayerMovementSynchPrediction2::positionPredictionTime)
        .Field("teleportationThreshold", &PlayerMovementSynchPrediction2::teleportationThreshold);
    // Has no template fields, but must still be registered so that a template can name it.
    registry.Register<PlayerMovementSynchZTLike>("PlayerMovementSynchZTLike");
}

}  // namespace

// Each component with references gets its own block, which lets the builder be called b every time
// and ends its life before the next registration starts.
void RegisterPlayerActorComponents(Engine::ComponentRegistry& registry) {
    {
        auto b = registry.Register<PlayerNetworkController>("PlayerNetworkController");
        PointerRef<PlayerNetworkController, PlayerSynchStream>(b, "synchStream",
                                                               &PlayerNetworkController::synchStream);
    }
    // Registers the stream that the network controller's synchStream reference above points to,
    // along with the five synchronisers.
    RegisterSynchStream(registry);
    {
        auto b = registry.Register<PlayerConfigurator>("PlayerConfigurator");
        PointerRef<PlayerConfigurator, PlayerBaseEntity>(b, "playerEntity", &PlayerConfigurator::playerEntity);
        // The entity registered below has references of its own to the network and character
        // controllers. The two sets are filled separately, so a template has to give both.
        PointerRef<PlayerConfigurator, PlayerNetworkController>(b, "networkController",
                                                                &PlayerConfigurator::networkController);
        PointerRef<PlayerConfigurator, Engine::CharacterController>(b, "characterController",
                                                                    &PlayerConfigurator::characterController);
    }
    {
        auto b = registry.Register<PlayerBaseEntity>("PlayerBaseEntity");
        PointerRef<PlayerBaseEntity, PlayerCharacterView>(b, "characterView",
                                                          &PlayerBaseEntity::characterView);
        PointerRef<PlayerBaseEntity, PlayerNetworkController>(b, "networkController",
                                                              &PlayerBaseEntity::networkController);
        PointerRef<PlayerBaseEntity, Engine::CharacterController>(b, "characterController",
                                                                  &PlayerBaseEntity::characterController);
        // The entity is the player's combat unit: a template may give it a synchroniser.
        CombatFields<PlayerBaseEntity>(b).Component().Ref("synch", &CombatConstructionSystem::CombatUnit::synch);
    }
    {
        // The chained calls set up the plain numbers first, and the builder they return then takes
        // the references.
        auto b =
            registry.Register<PlayerCharacterView>("PlayerCharacterView")
                .Field("maxAngleForAttack", &PlayerCharacterView::maxAngleForAttack)
                .Field("targetFindDistance", &PlayerCharacterView::targetFindDistance)
                .Field("PlayerRotationLerpMultiplier", &PlayerCharacterView::PlayerRotationLerpMultiplier);
        PointerRef<PlayerCharacterView, BaseWeapon>(b, "weapon", &PlayerCharacterView::weapon);
        PointerRef<PlayerCharacterView, PlayerAnimationController>(b, "animationController",
                                                                   &PlayerCharacterView::animationController);
        PointerRef<PlayerCharacterView, Engine::Collider>(b, "characterCollider",
                                                          &PlayerCharacterView::characterCollider);
    }
    // These groups keep their own lists of names and fields, so a new component of theirs is added
    // there and not in this function.
    MatchPlayerWeaponsComponents::Register(registry);
    MatchPlayerAnimationComponents::Register(registry);
    MatchPlayerControlComponents::Register(registry);
    MatchPlayerTargetingComponents::Register(registry);
    MatchPlayerCompanionsComponents::Register(registry);
    MatchPlayerCameraComponents::Register(registry);
    registry.Register<JoystickInput>("JoystickInput").Field("substrateWidthUi", &JoystickInput::substrateWidthUi);
    {
        auto b = registry.Register<AmmoSlotUI>("AmmoSlotUI");
        PointerRef<AmmoSlotUI, Gui::Widget>(b, "mainWidget", &AmmoSlotUI::mainWidget);
        PointerRef<AmmoSlotUI, Gui::Sprite>(b, "barTexture", &AmmoSlotUI::barTexture);
        PointerRef<AmmoSlotUI, Gui::Sprite>(b, "backgroundTexture", &AmmoSlotUI::backgroundTexture);
        PointerRef<AmmoSlotUI, Gui::Sprite>(b, "specularTexture", &AmmoSlotUI::specularTexture);
    }
    registry.Register<ReloadBarUI>("ReloadBarUI");
    // The key is "barID" while the member is barId; the template data must use the key's capitals.
    registry.Register<AboveHeadProgressBarUI>("AboveHeadProgressBarUI")
        .Field("barID", &AboveHeadProgressBarUI::barId)
        .Field("backgroundLerpSpeed", &AboveHeadProgressBarUI::backgroundLerpSpeed);
    // Registered under its own name with no fields added here; the container below refers to it by
    // this type.
    registry.Register<AboveHeadProgressBarKillShotUI>("AboveHeadProgressBarKillShotUI");
    {
        auto b = registry.Register<AboveHeadUIContainer>("AboveHeadUIContainer");
        PointerRef<AboveHeadUIContainer, AboveHeadProgressBarUI>(b, "hpBar", &AboveHeadUIContainer::hpBar);
        PointerRef<AboveHeadUIContainer, ReloadBarUI>(b, "reloadBar", &AboveHeadUIContainer::reloadBar);
        PointerRef<AboveHeadUIContainer, AboveHeadProgressBarKillShotUI>(b, "killShotBar",
                                                                         &AboveHeadUIContainer::killShotBar);
        // Unlike the bars, this refers to a whole game object and not to a component on it.
        PointerRef<AboveHeadUIContainer, Engine::GameObject>(b, "startArrow", &AboveHeadUIContainer::startArrow);
    }
}

}  // namespace Bootstrap
