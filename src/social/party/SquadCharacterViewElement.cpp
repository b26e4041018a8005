/*
 * Shows a squad member's chosen cat in a character preview and supplies the point where the
 * member's bubble attaches. Refresh hides the element or shows it, then passes the drawing to
 * ShowChosenCat, which is static and works on whatever preview it is given.
 */
#include "social/party/SquadCharacterViewElement.h"

#include "lobby/characters/CharacterPreview.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/catalog/ItemCatalog.h"

namespace Quillory::Party {

bool SquadCharacterViewElement::ShowChosenCat(Lobby::CharacterPreview* preview, const SquadInfo& squad,
                                              const std::string& playerId) {
    const SquadCatChoice* choice = squad.CatOf(playerId);
    if (!choice) return false;
    // A null preview skips the drawing but still gives true: the result reports the choice, not
    // the drawing.
    if (preview) {
        const auto key = ItemCatalog::Instance().GetItemKey(choice->cat);
        preview->ShowCharacter(key ? key->Name : std::string(), choice->skin);
    }
    return true;
}

void SquadCharacterViewElement::Refresh(const SquadInfo& squad) {
    if (!squad.CatOf(memberId_)) {
        Hide();
        return;
    }
    Show();
    ShowChosenCat(_characterPreview.Get(), squad, memberId_);
}

Engine::Transform* SquadCharacterViewElement::BubbleAnchor() const {
    const auto* preview = _characterPreview.Get();
    // On null, SquadCharactersPreview falls back to the element's own transform.
    return preview ? preview->characterPoint.Get() : nullptr;
}

void SquadCharacterViewElement::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SquadCharacterViewElement>("SquadCharacterViewElement")
        .Reference("_characterPreview", &SquadCharacterViewElement::_characterPreview);
}

}  // namespace Quillory::Party
