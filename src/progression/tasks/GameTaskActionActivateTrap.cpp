/*
 * Gives one point per local trap activation, provided mode, scene and cat match the settings.
 */
#include "progression/tasks/GameTaskActionActivateTrap.h"

#include "match/world/traps/BaseActiveSceneTrap.h"

namespace Quillory {

void GameTaskActionActivateTrap::Subscribe() {
    Listen(Match::BaseActiveSceneTrap::Events().LocalTrapActivated, [this] {
        if (CheckContext()) AddProgress(1);
    });
}

}  // namespace Quillory
