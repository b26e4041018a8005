/*
 * Gives one point per added friend, without checking mode, scene or cat.
 */
#include "progression/tasks/GameTaskActionAddFriends.h"

#include "progression/tasks/GameTaskSources.h"

namespace Quillory {

void GameTaskActionAddFriends::Subscribe() {
    if (auto* added = GameTaskSources::Current().FriendAdded()) Listen(*added, [this] { AddProgress(1); });
}

}  // namespace Quillory
