/*
 * Hands a view of the stored selection and the force flag to the scene loader; without a loader it
 * logs the map's name and loads nothing.
 */
#include "tutorial/LoadGameModeStepAction.h"

#include "core/scene/SceneLoader.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/Debug.h"

namespace Quillory {

void LoadGameModeStepAction::Start() {
    auto* loader = ::Core::SceneLoader::Instance();
    if (!loader) {
        Engine::Debug::LogError("[Tutorial] no scene loader for the match \"" + selection_->Map + "\"");
        return;
    }
    loader->LoadGameMode(Modes::GlobalGameModeInfo::ViewOf(selection_), force_);
}

}  // namespace Quillory
