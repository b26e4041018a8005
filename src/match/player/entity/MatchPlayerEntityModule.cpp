/*
 * Registers the player entity and its synchronisation stream, and tells the registry how to fill
 * the stream from template data. References are handed over as a path, an assigning callback and a
 * class filter, so they can be filled in after the setter has returned. SynchroniserKind chooses
 * that filter for the entries of the synchroniser list.
 */
#include "match/player/entity/MatchPlayerEntityModule.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "combat/CombatFields.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerMovementSynchOld.h"
#include "match/player/network/PlayerMovementSynchPrediction1.h"
#include "match/player/network/PlayerMovementSynchPrediction2.h"
#include "match/player/network/PlayerMovementSynchZTLike.h"
#include "match/player/network/PlayerSynchStream.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

namespace {

using CombatConstructionSystem::CombatFields;

// The synchroniser class a list entry names, by default the one of its type.
Engine::Resources::RefTarget SynchroniserKind(const std::string& className, MovementSynchType type) {
    // Indexed by the numeric value of MovementSynchType, so the order must follow the enum: value
    // 2 gives PlayerMovementSynchZTLike.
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
    // A name that matches no class is not an error here: the reference finds nothing and the entry
    // keeps a null synchController.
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
                // The dynamic_cast leaves entity null when the target is null or is no
                // PlayerBaseEntity.
                static_cast<PlayerSynchStream&>(owner).entity = dynamic_cast<PlayerBaseEntity*>(target);
            },
            Engine::ReferenceKind<PlayerBaseEntity>());
    });
    CombatFields<PlayerSynchStream>(b).Ref("view", &PlayerSynchStream::view);
    b.Setter("synchControllersList", [](PlayerSynchStream& c, const Engine::Json& j) {
        // A second assignment of the property replaces the list instead of adding to it.
        c.synchControllersList.clear();
        for (const auto& e : j) {
            const auto raw = e.at("synchType").get<int32_t>();
            // The range is checked before the cast, because the type later serves as an array
            // index. A bad value throws, and the entries read before it stay in the list.
            if (raw < 0 || raw > static_cast<int32_t>(MovementSynchType::Prediction2))
                throw std::runtime_error("unknown synchType " + std::to_string(raw));
            const auto type = static_cast<MovementSynchType>(raw);
            // The callback keeps the position and not a pointer, since later push_back calls may
            // move the vector's elements.
            const size_t index = c.synchControllersList.size();
            c.synchControllersList.push_back({type, nullptr});
            Engine::Resources::Current().DeferReference(
                &c, e.at("synchController").get<std::string>(),
                [index](Engine::Component& owner, Engine::Object* target) {
                    auto& list = static_cast<PlayerSynchStream&>(owner).synchControllersList;
                    // The list may have been refilled with fewer entries by the time the reference
                    // is resolved, so the position is checked again.
                    if (index < list.size())
                        list[index].synchController = dynamic_cast<PlayerMovementSynch*>(target);
                },
                SynchroniserKind(e.value("synchClass", std::string()), type));
        }
    });
}

}  // namespace

void MatchPlayerEntityModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PlayerBaseEntity::Register(registry);
    RegisterSynchStream(registry);
}

}  // namespace Quillory::Match
