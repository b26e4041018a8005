/*
 * Drives the lobby panel for one character: its stats, skin arrows, selection, ability and level
 * purchase. ShowCat sets the character and collects its owned skins, Refresh redraws the widgets,
 * and a change to an inventory item owned by that character triggers Refresh again. The arrows
 * write the browsed skin to the player info at once, while the select button stores character and
 * skin together and raises catSelected. That event and the last browsed skin per character live in
 * the World's statics, so they can be reached without a panel instance.
 */
#include "lobby/characters/CatGalleryView.h"

#include <cstdlib>

#include "abilities/AbilitiesManager.h"
#include "lobby/LobbyController.h"
#include "lobby/characters/CatLevelPurchase.h"
#include "lobby/characters/CatUpgradeWindow.h"
#include "lobby/characters/CharacterPreview.h"
#include "lobby/characters/CharacterTexts.h"
#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemType.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/data/EnumText.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/player/MyPlayerInfo.h"
#include "ui/RefList.h"

namespace Quillory::Lobby {

namespace {
// An unbound reference is skipped here and in SetText, so a layout that lacks one of the widgets
// still refreshes the others.
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}
void SetText(const Engine::Ref<Gui::Label>& l, const std::string& text) {
    if (Gui::Label* label = l.Get()) label->SetText(text);
}
std::string Text(const Engine::Ref<Gui::Label>& l) { return l ? l->text() : std::string("?"); }
bool Shown(const Engine::Ref<Engine::GameObject>& g) { return g && g->activeSelf(); }
}  // namespace

Engine::Connection CatGalleryView::AddCatSelectedHandler(
    std::function<void(const std::shared_ptr<CatItem>&)> h) {
    return Engine::World::Current().Statics<CatGalleryView>().catSelected.Add(std::move(h));
}

void CatGalleryView::RemoveCatSelectedHandler(Engine::Event<const std::shared_ptr<CatItem>&>::Token t) {
    Engine::World::Current().Statics<CatGalleryView>().catSelected.Remove(t);
}

// Arrow is what fills this map, ShowCat does not, so a character whose arrows were not pressed
// yields an empty string. The arrow position without a skin stores an empty string too, so callers
// cannot tell the two apart.
std::string CatGalleryView::GallerySkin(int32_t catId) {
    const auto& m = Engine::World::Current().Statics<CatGalleryView>().gallerySkins;
    auto it = m.find(catId);
    return it == m.end() ? std::string() : it->second;
}

void CatGalleryView::Awake() {
    if (auto* r = rotator.Get()) {
        if (auto* preview = GalleryPreview()) r->SetLobbyCharacter(preview->characterPoint.Get());
    }
    if (auto* b = upgradeButton.Get()) Keep(b->AddClickedHandler([this] { Upgrade(); }));
    // Level and card items carry the character's id as owner, which is how a purchase made
    // elsewhere can reach this panel. Upgrade does not call Refresh itself and relies on this
    // handler. Items with another owner, such as coins with owner 0, are ignored.
    Keep(InventoryManager::Instance().ItemChanged.Add([this](const ItemParamsPtr& item) {
        if (cat_ && item && item->Owner() == cat_->Id()) Refresh();
    }));
    Keep(Localisation::Localization::AddLanguageChangedHandler([this] { RefreshNames(); }));
}

// Looks the preview up on every call through the lobby controller and returns null if any link is
// absent, so callers test the result before use.
CharacterPreview* CatGalleryView::GalleryPreview() const {
    auto* lobby = LobbyController::Instance();
    Engine::GameObject* go = lobby ? lobby->galleryCharacterPreview.Get() : nullptr;
    return go ? go->GetComponent<CharacterPreview>() : nullptr;
}

// A null character is ignored and the previous one stays on show. Otherwise the focus moves, the
// preview gets the player's selected skin, and the skin list is rebuilt before the arrows are
// shown or hidden by it.
void CatGalleryView::ShowCat(const std::shared_ptr<CatItem>& cat) {
    if (!cat) return;
    cat_ = cat;
    if (auto* r = rotator.Get()) r->ResetRotation();
    if (auto* preview = GalleryPreview()) preview->ShowCharacter(cat->Name(), Player::MyPlayerInfo::SelectedSkin());
    Refresh();
    skins_.clear();
    // Skins are matched to the character by name: a skin belongs here if its name contains the
    // character's name. The indexes that Arrow uses refer to this filtered list.
    for (const auto& skin : InventoryManager::Instance().GetOwnedItems(ItemType::CatSkin, 0))
        if (skin && skin->Name().find(cat->Name()) != std::string::npos) skins_.push_back(skin);
    skinIndex_ = 0;
    const std::string current = CharacterTexts::StoredSkin();
    if (!current.empty() && current.find(cat->Name()) != std::string::npos) {
        // The index is set one past the stored skin, because Arrow shows the current index before
        // stepping. With three skins and the stored one at 1, skinIndex_ becomes 2 and the next
        // press shows skins_[2]. With the stored one at 2 it becomes 3, which Arrow takes as the
        // position without a skin.
        for (size_t i = 0; i < skins_.size(); ++i)
            if (skins_[i]->Name() == current) skinIndex_ = static_cast<int32_t>(i) + 1;
    }
    SetActive(arrowLeft, !skins_.empty());
    SetActive(arrowRight, !skins_.empty());
}

// Kept apart from Refresh so that a language change rewrites just the two translated texts.
void CatGalleryView::RefreshNames() {
    if (!cat_) return;
    SetText(nameLabel, cat_->LocalizedName());
    SetText(rarityLabel, cat_->RarityName());
}

void CatGalleryView::Refresh() {
    if (!cat_) return;
    const Gui::Color color = CharacterTexts::RarityColor(cat_->Rarity());
    if (Gui::Label* l = rarityLabel.Get()) l->SetColor(color);
    // Only the colour channels follow the rarity; the texture keeps its own alpha.
    if (Gui::UITexture* t = rarityTexture.Get()) t->SetColor({color.r, color.g, color.b, t->color().a});
    for (const auto& w : rarityColoredWidgets)
        if (Gui::Widget* widget = w.Get()) widget->SetColor(color);
    RefreshNames();
    const int32_t rank = cat_->Rank();
    SetText(rankLabel, std::to_string(rank));
    if (auto* bar = trophiesProgress.Get()) {
        bar->SetProgress(CharacterTexts::Fraction(cat_->Trophies(), CharacterTexts::RankCapacity(rank)), 1.0f);
    }
    const int32_t level = cat_->Level();
    const int32_t maxLevel = cat_->MaxLevel();
    const bool atMax = level >= maxLevel;
    SetText(levelLabel, std::to_string(level));
    const auto now = CharacterTexts::Stats(cat_->Name(), level);
    // The next level is capped at the maximum: level 4 of 10 compares with level 5, and level 10
    // compares with itself. If there is no row for the next level, the current row stands in for
    // it below, so no gain appears.
    const auto next = CharacterTexts::Stats(cat_->Name(), std::min(level + 1, maxLevel));
    if (now) {
        const CatStatsRow n = next.value_or(*now);
        SetText(damageLabel, CharacterTexts::FormatStat(now->damage, n.damage, 1, atMax, upgradeParamColor));
        SetText(healthLabel, CharacterTexts::FormatStat(now->health, n.health, 1, atMax, upgradeParamColor));
        SetText(moveSpeedLabel, CharacterTexts::FormatStat(now->moveSpeed, n.moveSpeed, 30, atMax, upgradeParamColor));
    }
    SetActive(maxLevelUpgradeButtonObj, atMax);
    // The button and the max level object replace each other. The price comes from the row of the
    // current level, the same row CatLevelPurchase::Buy charges, so the two must stay in step.
    // Availability depends on cards, ownership and level but not on coins; Buy checks the coins
    // itself.
    if (auto* b = upgradeButton.Get()) {
        b->gameObject()->SetActive(!atMax);
        const auto leveling = ItemEnvironment::Current().CharactersLeveling();
        const int32_t coins = leveling ? leveling->levels.Get(level).coinsToUpgrade : 0;
        b->SetPriceItem(CatLevelPurchase::kCoins, coins, 0);
        b->SetAvailable(cat_->Cards() >= cat_->CardsToUpgrade() && cat_->IsOwned() && !atMax);
    }
    if (Gui::UITexture* t = abilityTexture.Get()) {
        const auto ability = ShownAbility();
        t->SetMainTexture(ability ? std::make_shared<const Gui::Texture>(Gui::Texture{ability->Icon(), 0, 0}) : nullptr);
    }
    RefreshSelectButtons();
}

// Walks the equipped abilities and returns the first whose name is listed for slot 3. Ids that the
// inventory does not define are skipped before an item is created from them. Null means no
// character, no slot 3 or no match, and Refresh then clears the icon.
std::shared_ptr<InventoryItem> CatGalleryView::ShownAbility() const {
    if (!cat_) return nullptr;
    const auto levels = AbilitiesManager::GetAbilitiesByLevel(cat_->Id());
    auto third = levels.find(3);
    if (third == levels.end()) return nullptr;
    auto& inv = InventoryManager::Instance();
    for (int32_t id : AbilitiesManager::GetEquippedAbilities(cat_->Id())) {
        if (!inv.IsDefined(id)) continue;
        auto item = inv.CreateItem(*ItemParams::Create(id));
        if (!item) continue;
        for (const auto& name : third->second)
            if (name == item->Name()) return item;
    }
    return nullptr;
}

void CatGalleryView::RefreshSelectButtons() {
    if (!cat_) return;
    const bool owned = cat_->IsOwned();
    const bool same = Player::MyPlayerInfo::SelectedCharacter() == cat_->Name() &&
                      CharacterTexts::StoredSkin() == Player::MyPlayerInfo::SelectedSkin();
    // For an owned character exactly one of the select and selected objects is shown. For one that
    // is not owned both are hidden and only the locked object remains, even if its name and skin
    // match the selection.
    if (same) {
        SetActive(selectButton, false);
        SetActive(selectedButtonObject, owned);
    } else {
        SetActive(selectButton, owned);
        SetActive(selectedButtonObject, false);
    }
    SetActive(lockedButtonObject, !owned);
}

void CatGalleryView::Arrow(int32_t step) {
    if (!cat_) return;
    const int32_t n = static_cast<int32_t>(skins_.size());
    // There are n + 1 positions: the n skins, then one with an empty skin name. With two skins,
    // indexes 0, 1 and 2 give skins_[0], skins_[1] and no skin, and index 3 wraps to skins_[0].
    // The index itself is not wrapped, so abs keeps the remainder from being negative. With no
    // skins the divisor is 1 and the position is 0.
    const int32_t p = std::abs(skinIndex_) % (n + 1);
    const std::string skin = n >= 1 && p < n ? skins_[static_cast<size_t>(p)]->Name() : std::string();
    if (auto* r = rotator.Get()) r->ResetRotation();
    Engine::World::Current().Statics<CatGalleryView>().gallerySkins[cat_->Id()] = skin;
    Player::MyPlayerInfo::SetSelectedSkin(skin);
    if (auto* preview = GalleryPreview()) preview->ShowCharacter(cat_->Name(), skin);
    Refresh();
    // The step comes last, so the index names the position that the next press will show, not the
    // one on screen.
    skinIndex_ += step;
    RefreshSelectButtons();
}

void CatGalleryView::SelectButtonClick() {
    if (!cat_) return;
    // Nothing is stored or raised when this character and skin are already the selection, and the
    // lobby stays on the current slide.
    if (Player::MyPlayerInfo::SelectedCharacter() == cat_->Name() &&
        CharacterTexts::StoredSkin() == Player::MyPlayerInfo::SelectedSkin()) {
        return;
    }
    const std::string skin = Player::MyPlayerInfo::SelectedSkin();
    // The copy keeps the character alive and unchanged for all handlers, even if one of them calls
    // ShowCat and replaces cat_ while the event is being raised.
    const auto cat = cat_;
    Player::MyPlayerInfo::SetSelectedCharacter(cat->Name());
    Player::MyPlayerInfo::SetCurrentSkin(skin);
    RefreshSelectButtons();
    Engine::World::Current().Statics<CatGalleryView>().catSelected.Raise(cat);
    if (auto* lobby = LobbyController::Instance()) lobby->ShowMainSlide();
}

void CatGalleryView::AbilityClick() {
    if (auto* info = abilityInfoUI.Get()) info->Show(ShownAbility());
}

// Buy accepts a null character and reports it as not bought, so no check is needed here. Sound and
// particles run only after a successful purchase.
void CatGalleryView::Upgrade() {
    Engine::Transform* start = upgradeButton ? upgradeButton->transform() : nullptr;
    const auto result = CatLevelPurchase::Buy(cat_, transform(), start);
    if (!result.bought) return;
    if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayCatLevelUp();
    for (const auto& e : upgradeEffects) {
        if (auto* ps = e.Get()) {
            // Stopping first lets the effect start over when purchases follow each other quickly.
            ps->Stop();
            ps->Play();
        }
    }
}

void CatGalleryView::OpenUpgradeWindow() {
    auto* lobby = LobbyController::Instance();
    Engine::GameObject* go = lobby ? lobby->catUpgradeWindow.Get() : nullptr;
    if (auto* window = go ? go->GetComponent<CatUpgradeWindow>() : nullptr) window->Show(cat_);
}

// Maps a click's method name to a call. These strings must match the names the callers use, and
// false tells the caller that the name is unknown here.
bool CatGalleryView::InvokeClick(std::string_view method) {
    if (method == "SelectButtonClick") SelectButtonClick();
    else if (method == "LeftArrowClick") LeftArrowClick();
    else if (method == "RightArrowClick") RightArrowClick();
    else if (method == "AbilityClick") AbilityClick();
    else if (method == "ShowAbilityInfoWindow") ShowAbilityInfoWindow();
    else if (method == "OpenUpgradeWindow") OpenUpgradeWindow();
    else return false;
    return true;
}

// Reads the texts back from the labels instead of from the character, so the result reflects what
// the panel displays. An unbound label gives "?".
std::string CatGalleryView::Describe() const {
    if (!cat_) return "no character";
    std::string out = Text(nameLabel) + ", " + Text(rarityLabel) + ", level " + Text(levelLabel) + ", rank " +
                      Text(rankLabel) + ", damage " + Text(damageLabel) + ", health " + Text(healthLabel) +
                      ", speed " + Text(moveSpeedLabel);
    out += ", skins " + std::to_string(skins_.size());
    if (Shown(selectedButtonObject)) out += ", selected";
    else if (Shown(selectButton)) out += ", can select";
    if (Shown(lockedButtonObject)) out += ", locked";
    if (Shown(maxLevelUpgradeButtonObj)) out += ", max level";
    else if (upgradeButton) out += upgradeButton->IsAvailable() ? ", upgrade available" : ", upgrade unavailable";
    return out;
}

void CatGalleryView::Register(Engine::ComponentRegistry& registry) {
    using V = CatGalleryView;
    registry.Register<V>("CatGalleryView")
        .Reference("rotator", &V::rotator)
        .Reference("nameLabel", &V::nameLabel)
        .Reference("rarityLabel", &V::rarityLabel)
        .Reference("rankLabel", &V::rankLabel)
        .Reference("levelLabel", &V::levelLabel)
        .Reference("rarityTexture", &V::rarityTexture)
        .Setter("rarityColoredWidgets", UI::RefList(&V::rarityColoredWidgets))
        .Reference("trophiesProgress", &V::trophiesProgress)
        .Setter("upgradeParamColor", [](V& v, const Engine::Json& j) {
            // Takes three or four numbers, with alpha 1 if the fourth is absent: [1, 0.5, 0]
            // becomes {1, 0.5, 0, 1}. Any other shape leaves the default green.
            if (j.is_array() && j.size() >= 3)
                v.upgradeParamColor = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
        })
        .Reference("damageLabel", &V::damageLabel)
        .Reference("healthLabel", &V::healthLabel)
        .Reference("moveSpeedLabel", &V::moveSpeedLabel)
        .Reference("upgradeButton", &V::upgradeButton)
        .Reference("maxLevelUpgradeButtonObj", &V::maxLevelUpgradeButtonObj)
        .Setter("upgradeEffects", UI::RefList(&V::upgradeEffects))
        .Reference("abilityTexture", &V::abilityTexture)
        .Reference("abilityInfoUI", &V::abilityInfoUI)
        .Reference("selectButton", &V::selectButton)
        .Reference("selectedButtonObject", &V::selectedButtonObject)
        .Reference("lockedButtonObject", &V::lockedButtonObject)
        .Reference("arrowLeft", &V::arrowLeft)
        .Reference("arrowRight", &V::arrowRight);
}

}  // namespace Quillory::Lobby
