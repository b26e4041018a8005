/*
 * Builds one value object per table row and looks them up by row.
 */
#include "net/config/RemoteConfigs.h"

namespace Quillory {

void RemoteConfigs::InitializeInternal() {
    const auto& factories = Engine::World::Current().Statics<RemoteConfigs>().factories;
    for (size_t i = 0; i < kRowCount; ++i) {
        const auto& row = kRows[i];
        // An empty factory means no type was registered for the row, so it falls back to the
        // parsed document.
        values_[i] = factories[i] ? factories[i](row.id, row.createDefault)
                                  : std::make_unique<RemoteConfig<ConfigDocument>>(row.id, row.createDefault);
    }
}

BaseRemoteConfig* RemoteConfigs::At(Row row) {
    auto* self = Instance();
    return self ? self->values_[Index(row)].get() : nullptr;
}

}  // namespace Quillory
