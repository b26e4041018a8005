/*
 * Loads the tutorial asset on demand and shares it through the world's statics, where Set can
 * replace it.
 */
#include "tutorial/TutorialsSettingsStorage.h"

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
TutorialsSettingsStorage::Statics& S() { return Engine::World::Current().Statics<TutorialsSettingsStorage>(); }
}  // namespace

std::shared_ptr<const TutorialsSettingsStorageData> TutorialsSettingsStorage::Instance() {
    auto& s = S();
    if (!s.asset) s.asset = Engine::Resources::Current().Load<TutorialsSettingsStorageData>(kPath);
    return s.asset;
}

// Setting null drops the held asset, so the next Instance call loads from kPath again.
void TutorialsSettingsStorage::Set(std::shared_ptr<const TutorialsSettingsStorageData> asset) { S().asset = std::move(asset); }

}  // namespace Quillory
