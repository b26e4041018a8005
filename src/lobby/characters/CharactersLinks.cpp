/*
 * Keeps one CharactersLinks in the statics of each world, so Current() follows whichever world is
 * current.
 */
#include "lobby/characters/CharactersLinks.h"

#include "platform/engine/World.h"

namespace Quillory::Lobby {

namespace {
struct Holder {
    struct Statics {
        CharactersLinks links;
    };
};
}  // namespace

CharactersLinks& CharactersLinks::Current() { return Engine::World::Current().Statics<Holder>().links; }

}  // namespace Quillory::Lobby
