#pragma once
#include <memory>
#include <string_view>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Engine {

// A world's view of a table of component types that its host filled once for all the worlds of the
// process. A world looks a type up in its own registry first (a type it registers itself overrides),
// then here. The table is never changed after the host made it: factories and field setters only,
// none of a world's state.
struct SharedComponentTypes {
    std::shared_ptr<const ComponentRegistry> types;

    static const ComponentRegistry::Entry* Find(World& world, std::string_view type);
};

inline const ComponentRegistry::Entry* SharedComponentTypes::Find(World& world, std::string_view type) {
    if (const auto* own = world.Registry().Find(type)) return own;
    const auto* shared = world.Find<SharedComponentTypes>();
    return shared && shared->types ? shared->types->Find(type) : nullptr;
}

}  // namespace Engine
