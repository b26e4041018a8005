/*
 * Looks the links up in the current world on every call.
 */
#include "lobby/LobbyLinks.h"

#include "platform/engine/World.h"

namespace Quillory::Lobby {

LobbyLinks& LobbyLinks::Current() { return Engine::World::Current().Get<LobbyLinks>(); }

}  // namespace Quillory::Lobby
