/*
 * Hands the registry to the two character preview classes, each of which registers itself.
 */
#include "social/party/PartyComponents.h"

#include "social/party/SquadCharactersPreview.h"
#include "social/party/UICharacterPreview.h"

namespace Quillory {

void PartyComponents::Register(Engine::ComponentRegistry& registry) {
    UI::UICharacterPreview::Register(registry);
    UI::SquadCharactersPreview::Register(registry);
}

}  // namespace Quillory
