/*
 * Loads the asset of document names on first use and keeps it in the current world's statics.
 */
#include "progress/config/TmpBalanceManagerConfigs.h"

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

std::shared_ptr<const TmpBalanceManagerConfigs> TmpBalanceManagerConfigs::Instance() {
    auto& s = Engine::World::Current().Statics<TmpBalanceManagerConfigs>();
    if (!s.loaded) {
        // Marked before loading, so a missing asset is looked up once and null is returned from
        // then on.
        s.loaded = true;
        s.instance = Engine::Resources::Current().Load<TmpBalanceManagerConfigs>(ResourcePath);
    }
    return s.instance;
}

}  // namespace Quillory
