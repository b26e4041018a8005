/*
 * Creates the JSON provider on first request, ties it to the current world's main-thread queue and
 * keeps it in that world's statics.
 */
#include "progress/data/DataSerializator.h"

#include "platform/engine/World.h"
#include "progress/data/JsonDataSerializationProvider.h"

namespace DataSystem {

// Defined here because deleting the provider needs its complete type, which the header only
// declares.
DataSerializator::Statics::~Statics() = default;

JsonDataSerializationProvider& DataSerializator::Json() {
    auto& world = Engine::World::Current();
    auto& statics = world.Statics<DataSerializator>();
    if (!statics.provider) statics.provider = std::make_unique<JsonDataSerializationProvider>(world.Queue());
    return *statics.provider;
}

IDataSerializationProvider& DataSerializator::GetJsonProvider() { return Json(); }

}  // namespace DataSystem
