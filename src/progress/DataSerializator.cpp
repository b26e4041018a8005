/*
 * Creates one JSON provider per world on first use, tied to that world's queue.
 */
#include "progress/DataSerializator.h"

#include "engine/World.h"
#include "progress/JsonDataSerializationProvider.h"

namespace DataSystem {

// Defined here because destroying the unique_ptr needs the complete provider type.
DataSerializator::Statics::~Statics() = default;

JsonDataSerializationProvider& DataSerializator::Json() {
    auto& world = Engine::World::Current();
    auto& statics = world.Statics<DataSerializator>();
    if (!statics.provider) statics.provider = std::make_unique<JsonDataSerializationProvider>(world.Queue());
    return *statics.provider;
}

IDataSerializationProvider& DataSerializator::GetJsonProvider() { return Json(); }

}  // namespace DataSystem
