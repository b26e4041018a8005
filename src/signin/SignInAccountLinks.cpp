/*
 * Looks the links up in the current world at each call.
 */
#include "signin/SignInAccountLinks.h"

#include "platform/engine/World.h"

namespace Quillory {

SignInAccountLinks& SignInAccountLinks::Current() { return Engine::World::Current().Get<SignInAccountLinks>(); }

}  // namespace Quillory
