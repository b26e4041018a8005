/*
 * Registers the collider types by name and binds JSON keys to their setters and fields. Base adds
 * the keys shared by colliders that have a centre, and each type then chains its own. Values that
 * affect a shape or offset go through setters, so a collider already in the scene is told of the
 * change.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace Engine {

namespace {
// Usable only for types with SetCenter. MeshCollider has none, so it is registered directly and
// repeats the isTrigger key.
template <class C>
ComponentRegistry::Builder<C> Base(ComponentRegistry& registry, const char* name) {
    auto b = registry.Register<C>(name);
    b.Setter("isTrigger", [](C& c, const Json& j) { c.SetIsTrigger(j.get<bool>()); });
    b.Setter("center", [](C& c, const Json& j) { c.SetCenter(j.get<glm::vec3>()); });
    return b;
}
}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    Base<BoxCollider>(registry, "BoxCollider").Setter("size", [](BoxCollider& c, const Json& j) {
        c.SetSize(j.get<glm::vec3>());
    });
    Base<SphereCollider>(registry, "SphereCollider").Setter("radius", [](SphereCollider& c, const Json& j) {
        c.SetRadius(j.get<float>());
    });
    // The radius, height and direction keys each call a setter that may rebuild the shape, so they
    // can come in any order.
    Base<CapsuleCollider>(registry, "CapsuleCollider")
        .Setter("radius", [](CapsuleCollider& c, const Json& j) { c.SetRadius(j.get<float>()); })
        .Setter("height", [](CapsuleCollider& c, const Json& j) { c.SetHeight(j.get<float>()); })
        .Setter("direction", [](CapsuleCollider& c, const Json& j) { c.SetDirection(j.get<int32_t>()); });
    // The four Field entries are plain members that play no part in the capsule's shape, so
    // writing them needs no rebuild.
    Base<CharacterController>(registry, "CharacterController")
        .Setter("radius", [](CharacterController& c, const Json& j) { c.SetRadius(j.get<float>()); })
        .Setter("height", [](CharacterController& c, const Json& j) { c.SetHeight(j.get<float>()); })
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance);
    registry.Register<MeshCollider>("MeshCollider")
        .Setter("isTrigger", [](MeshCollider& c, const Json& j) { c.SetIsTrigger(j.get<bool>()); })
        .Setter("mesh", [](MeshCollider& c, const Json& j) {
            // Vertices and indices go in together, because SetMesh checks each index against the
            // vertex count. One triangle needs three vertices and the indices 0, 1, 2.
            c.SetMesh(j.at("vertices").get<std::vector<glm::vec3>>(), j.at("triangles").get<std::vector<int32_t>>());
        });
}

}  // namespace Engine
