#include "social/friends/FriendsModule.h"

#include "social/friends/RemoveFriend.h"

namespace Quillory {

void FriendsModule::Wire(Engine::World&) { RemoveFriend::RegisterSignInAnswer(); }

}  // namespace Quillory
