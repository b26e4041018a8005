#include "social/party/PartyModule.h"

#include "social/party/SquadCharactersPreview.h"
#include "social/party/UICharacterPreview.h"

namespace Quillory {

void PartyModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    UI::UICharacterPreview::Register(registry);
    UI::SquadCharactersPreview::Register(registry);
}

}  // namespace Quillory
