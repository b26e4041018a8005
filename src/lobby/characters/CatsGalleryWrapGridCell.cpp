/*
 * Draws one character in a grid cell and reports clicks on it. UpdateContent stores the character
 * and fills the cell, then finishes with the selection frames and the new mark, which can also be
 * updated alone when only they change. Awake subscribes the cell to each source that can alter its
 * look: inventory, selected character, markers, chests, rewards and language. The inGallery and
 * inDistrubute flags adapt the same cell to different screens.
 */
#include "lobby/characters/CatsGalleryWrapGridCell.h"

#include "lobby/LobbyLinks.h"
#include "lobby/characters/CatsGalleryUI.h"
#include "lobby/characters/CharacterTexts.h"
#include "lobby/characters/CharactersLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "ui/RefList.h"
#include "ui/markers/CatNewMarkers.h"

namespace Quillory::Lobby {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}
void SetText(const Engine::Ref<Gui::Label>& l, const std::string& text) {
    if (Gui::Label* label = l.Get()) label->SetText(text);
}
// Compares ids and not pointers, so two item objects for the same character count as equal; no
// selected character gives false.
bool IsSelectedCat(const CatItemPtr& cat) {
    const auto selected = Player::MyPlayerInfo::SelectedCatItem();
    return cat && selected && selected->Id() == cat->Id();
}
// True for an item owned by this cell's character and for any item that is itself a character,
// including a different one. The owner test comes first because it needs no lookup in the
// inventory.
bool IsCatRelated(const ItemParamsPtr& item, const CatItemPtr& cat) {
    if (!item) return false;
    if (cat && item->Owner() == cat->Id()) return true;
    auto& inv = InventoryManager::Instance();
    // An item is created only for an id the inventory defines; otherwise the answer is false.
    const auto known = inv.IsDefined(item->Id()) ? inv.CreateItem(*item) : nullptr;
    return known && known->Type() == ItemType::Cat;
}
}  // namespace

void CatsGalleryWrapGridCell::Awake() {
    // Read once, here, so the flag has to be set before Awake; setting it later would not add the
    // focus subscription.
    if (inGallery) {
        Keep(CatsGalleryUI::OnCatSelected().Add([this](const CatItemPtr&) { UpdateSelection(); }));
    }
    auto& inv = InventoryManager::Instance();
    Keep(inv.ItemChanged.Add([this](const ItemParamsPtr& item) {
        if (IsCatRelated(item, cat_)) Refresh();
    }));
    Keep(inv.ItemSpent.Add([this](const ItemParamsPtr& item) {
        if (IsCatRelated(item, cat_)) Refresh();
    }));
    Keep(Player::MyPlayerInfo::SelectedCharacterChanged().Add([this] { Refresh(); }));
    Keep(Markers::CatNewMarkers::Changed().Add([this](int32_t id) {
        // The event names one character, so other cells ignore it, as do cells not yet filled.
        if (cat_ && cat_->Id() == id) UpdateNewMark();
    }));
    auto& links = LobbyLinks::Current();
    // These links are optional functions that hand back a token. They are not held through Keep,
    // so the tokens are stored for OnDestroy.
    if (links.addChestsChanged) chestsToken_ = links.addChestsChanged([this] { Refresh(); });
    if (links.addRewardsChanged) rewardsToken_ = links.addRewardsChanged([this] { Refresh(); });
    Keep(Localisation::Localization::AddLanguageChangedHandler([this] { Refresh(); }));
}

// Each handler captures this, so it must be removed before the cell goes away. A token is given
// back only if one was received and the removing link is set.
void CatsGalleryWrapGridCell::OnDestroy() {
    auto& links = LobbyLinks::Current();
    if (chestsToken_ && links.removeChestsChanged) links.removeChestsChanged(chestsToken_);
    if (rewardsToken_ && links.removeRewardsChanged) links.removeRewardsChanged(rewardsToken_);
}

// Cells are filled repeatedly with different characters, so both states of a switch are written
// and not just the active one. A null character leaves the cell as it was.
void CatsGalleryWrapGridCell::UpdateContent(const CatItemPtr& cat) {
    if (!cat) return;
    cat_ = cat;
    const bool owned = cat->IsOwned();
    SetActive(catUnlockedContainerObj, owned);
    SetActive(catLockedContainerObj, !owned);
    if (Gui::UITexture* t = catIconTexture.Get()) {
        t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{cat->GalleryTexture(), 0, 0}));
    }
    const ItemRarity rarity = cat->Rarity();
    SetActive(mythicFX, rarity == ItemRarity::Mythic);
    SetText(nameLabel, cat->Name());
    const Gui::Color color = CharacterTexts::RarityColor(rarity);
    for (const auto& s : raritySprites)
        if (Gui::Sprite* sprite = s.Get()) sprite->SetColor(color);
    // Locked characters of the TrophyRoad rarity get their own text; all other rarities share the
    // second one.
    SetText(lockedDescription, Localisation::Localization::Get(rarity == ItemRarity::TrophyRoad ? "key_0537" : "key_0155"));
    const int32_t level = cat->Level();
    SetText(levelLabel, Localisation::Localization::Format("key_0139", level));
    // Rank, trophies and cards are filled in for an owned character with both values above zero;
    // 6003 is the id CatLevelPurchase names kLevel. For others this whole block is skipped.
    if (owned && cat->GetCatItemValue(6003) > 0 && cat->GetCatItemValue(2003) > 0) {
        const int32_t rank = cat->Rank();
        SetText(rankLabel, std::to_string(rank));
        if (auto* bar = trophiesBar.Get()) {
            const int32_t cap = CharacterTexts::RankCapacity(rank);
            bar->SetProgress(CharacterTexts::Fraction(cat->Trophies(), cap), 1.0f);
        }
        const int32_t needed = cat->CardsToUpgrade();
        const int32_t held = cat->Cards();
        const bool maxLevel = level >= cat->MaxLevel();
        // The maximum level wins over the card count: with 60 cards of 50 needed the cell is ready
        // below the maximum, but shows the maximum state once there. Exactly one of the three
        // containers below is therefore active.
        const bool ready = held >= needed && !maxLevel;
        SetActive(upgradeBarProgressContainerObj, !maxLevel && !ready);
        SetActive(upgradeBarReadyContainerObj, ready);
        SetActive(upgradeBarMaxLevelContainerObj, maxLevel);
        // The ready state has no count to show, so the label and the bar keep their old values
        // while it lasts.
        if (!ready) {
            SetText(cardsLabel, std::to_string(held) + "/" + std::to_string(needed));
            if (Gui::ProgressBar* b = upgradeBar.Get()) b->SetValue(CharacterTexts::Fraction(held, needed));
        }
    }
    // Both read cat_, which was set at the top, and come last so that they match the new
    // character.
    UpdateSelection();
    UpdateNewMark();
}

void CatsGalleryWrapGridCell::UpdateSelection() {
    if (!cat_) return;
    // In this mode the cell looks unselected whatever the player has chosen, and returns before
    // the focus frame and the token are touched.
    if (inDistrubute) {
        SetActive(notSelectedBgObj, true);
        SetActive(selectedBgObj, false);
        return;
    }
    const bool selected = IsSelectedCat(cat_);
    SetActive(selectedBgObj, selected);
    SetActive(notSelectedBgObj, !selected);
    if (inGallery) {
        const CatsGalleryUI* gallery = CatsGalleryUI::Current();
        const bool focused = gallery && gallery->CurrentCat() && gallery->CurrentCat()->Id() == cat_->Id();
        // Selection outranks focus: the selected character shows its selected background and no
        // focus frame, even when the panel displays it.
        SetActive(focusedObj, focused && !selected);
    }
    const auto& has = CharactersLinks::Current().hasCatReward;
    // The token waits behind the new mark, so a character with both shows just the new mark.
    SetActive(divTokenObj, has && has(cat_->Id()) && !Markers::CatNewMarkers::HasNewMarker(cat_->Id()));
}

void CatsGalleryWrapGridCell::UpdateNewMark() {
    if (!cat_) return;
    SetActive(newCatObj, Markers::CatNewMarkers::HasNewMarker(cat_->Id()) && !inDistrubute);
}

// Prepares the skin, then sends the character up through the row and the grid to the gallery. The
// player's selected character is not changed by a click.
void CatsGalleryWrapGridCell::OnClick() {
    if (!cat_) return;
    const std::string current = CharacterTexts::StoredSkin();
    // The stored skin is used if its text contains this character's name, otherwise an empty one
    // is set. It is done before the event, so whoever shows the character finds the skin already
    // matched.
    Player::MyPlayerInfo::SetSelectedSkin(current.find(cat_->Name()) != std::string::npos ? current : std::string());
    // The event passes a reference, and a handler may refill this cell; the copy keeps the
    // character the same for each handler.
    const CatItemPtr cat = cat_;
    CellClicked.Raise(cat);
}

// Accepts the one name this cell knows and returns false for others, so the caller can tell that
// nothing was handled.
bool CatsGalleryWrapGridCell::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

// Level and ownership come from the item, while ready, selected, focused and the marks come from
// the active objects, so the text reflects what was last drawn.
std::string CatsGalleryWrapGridCell::Describe() const {
    if (!cat_) return "empty";
    auto on = [](const Engine::Ref<Engine::GameObject>& g) { return g.Get() && g->activeSelf(); };
    std::string out = cat_->Name() + (cat_->IsOwned() ? " owned" : " locked");
    if (cat_->IsOwned()) {
        out += " level " + std::to_string(cat_->Level());
        if (on(upgradeBarMaxLevelContainerObj)) out += " max";
        else if (on(upgradeBarReadyContainerObj)) out += " ready";
        else if (cardsLabel.Get()) out += " cards " + cardsLabel->text();
    }
    if (on(selectedBgObj)) out += " selected";
    if (on(focusedObj)) out += " focused";
    if (on(newCatObj)) out += " new";
    if (on(divTokenObj)) out += " divtoken";
    return out;
}

// The sprites are a list and so go through a setter, while the two flags are plain fields. The
// strings repeat the member names letter for letter, including the spelling of inDistrubute.
void CatsGalleryWrapGridCell::Register(Engine::ComponentRegistry& registry) {
    using C = CatsGalleryWrapGridCell;
    registry.Register<C>("CatsGalleryWrapGridCell")
        .Reference("catUnlockedContainerObj", &C::catUnlockedContainerObj)
        .Reference("catLockedContainerObj", &C::catLockedContainerObj)
        .Reference("catIconTexture", &C::catIconTexture)
        .Reference("nameLabel", &C::nameLabel)
        .Reference("levelLabel", &C::levelLabel)
        .Reference("rankLabel", &C::rankLabel)
        .Reference("lockedDescription", &C::lockedDescription)
        .Reference("cardsLabel", &C::cardsLabel)
        .Reference("trophiesBar", &C::trophiesBar)
        .Reference("upgradeBarProgressContainerObj", &C::upgradeBarProgressContainerObj)
        .Reference("upgradeBarReadyContainerObj", &C::upgradeBarReadyContainerObj)
        .Reference("upgradeBarMaxLevelContainerObj", &C::upgradeBarMaxLevelContainerObj)
        .Reference("upgradeBar", &C::upgradeBar)
        .Reference("selectedBgObj", &C::selectedBgObj)
        .Reference("notSelectedBgObj", &C::notSelectedBgObj)
        .Reference("focusedObj", &C::focusedObj)
        .Reference("divTokenObj", &C::divTokenObj)
        .Setter("raritySprites", UI::RefList(&C::raritySprites))
        .Reference("newCatObj", &C::newCatObj)
        .Reference("mythicFX", &C::mythicFX)
        .Field("inGallery", &C::inGallery)
        .Field("inDistrubute", &C::inDistrubute);
}

}  // namespace Quillory::Lobby
