/*
 * Fills the character card and carries its actions. Show takes a character, writes what does not
 * change with level, calls Refresh for the level-dependent part, activates the object and then
 * raises the opened event. While the object is enabled, inventory events about items owned by the
 * shown character call Refresh again, so a purchase reaches the labels through the inventory and
 * not through a return value. The opened, closed and selected events live in the world's statics,
 * so subscribers need no window instance. Widget references are checked before use, so a layout
 * may leave some of them out.
 */
#include "lobby/characters/CatUpgradeWindow.h"

#include <cmath>

#include "lobby/LobbyController.h"
#include "lobby/characters/CatGalleryView.h"
#include "lobby/characters/CatLevelPurchase.h"
#include "lobby/characters/CharacterTexts.h"
#include "lobby/characters/CharactersLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/data/EnumText.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/player/MyPlayerInfo.h"
#include "ui/WindowsManager.h"
#include "ui/markers/CatNewMarkers.h"

namespace Quillory::Lobby {

namespace {
void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const Engine::Ref<Gui::Label>& l, const std::string& text) {
    if (Gui::Label* label = l.Get()) label->SetText(text);
}
// Reads back what a label shows; an unset label gives "?", so Describe can tell a missing widget
// from an empty text.
std::string Text(const Engine::Ref<Gui::Label>& l) { return l ? l->text() : std::string("?"); }
std::string Rounded(double v) { return std::to_string(static_cast<long long>(CharacterTexts::RoundHalfEven(v))); }
// One decimal, halves to even, with a point whatever the language.
std::string OneDecimal(double v) {
    // Rounding happens on tenths, so the rest is integer work: 2.25 becomes 22.5, rounds to the
    // even 22 and prints "2.2", while 3.0 prints "3" without a decimal.
    const auto tenths = static_cast<long long>(CharacterTexts::RoundHalfEven(v * 10.0));
    const long long whole = tenths / 10, rest = std::llabs(tenths % 10);
    if (rest == 0) return std::to_string(whole);
    // Integer division loses the sign when the whole part is zero: -0.3 gives tenths -3, whole 0
    // and rest 3, so the minus is added by hand. For -1.3 the whole part -1 already carries it.
    return (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(rest);
}
// The events and the new-character flag belong to the current world and not to one window object,
// so handlers can be added before a window exists.
CatUpgradeWindow::Statics& S() { return Engine::World::Current().Statics<CatUpgradeWindow>(); }
}  // namespace

Engine::Connection CatUpgradeWindow::AddOpenedHandler(std::function<void(int32_t)> h) { return S().opened.Add(std::move(h)); }
void CatUpgradeWindow::RemoveOpenedHandler(CatEvent::Token t) { S().opened.Remove(t); }
Engine::Connection CatUpgradeWindow::AddClosedHandler(std::function<void(int32_t)> h) { return S().closed.Add(std::move(h)); }
void CatUpgradeWindow::RemoveClosedHandler(CatEvent::Token t) { S().closed.Remove(t); }
Engine::Connection CatUpgradeWindow::AddCatSelectedHandler(std::function<void(int32_t)> h) {
    return S().catSelected.Add(std::move(h));
}
void CatUpgradeWindow::RemoveCatSelectedHandler(CatEvent::Token t) { S().catSelected.Remove(t); }
bool CatUpgradeWindow::ShownCatWasNew() { return S().shownCatWasNew; }

void CatUpgradeWindow::Awake() {
    // The upgrade button is wired here in code, which is why Upgrade has no entry in InvokeClick.
    if (auto* b = upgradeButton.Get()) Keep(b->AddClickedHandler([this] { Upgrade(); }));
}

void CatUpgradeWindow::OnEnable() {
    auto& inv = InventoryManager::Instance();
    // One filter serves both events. It compares the item's owner with the shown character, so
    // changes to other characters' items cost no redraw, and it tests cat_ because the object can
    // be enabled before the first Show.
    auto filter = [this](const ItemParamsPtr& item) {
        if (cat_ && item && item->Owner() == cat_->Id()) Refresh();
    };
    itemChanged_ = inv.ItemChanged.Add(filter);
    itemSpent_ = inv.ItemSpent.Add(filter);
}

void CatUpgradeWindow::OnDisable() {
    // The handlers capture this and are added anew on each enable; without the disconnect a
    // reopened window would refresh more than once per change.
    itemChanged_.Disconnect();
    itemSpent_.Disconnect();
}

void CatUpgradeWindow::Update() {
    // The preview shows only while this window is on top of the stack.
    if (!preview) return;
    // Without a window reference the card counts as being on top, so the preview stays visible.
    const bool top = !window || UI::WindowsManager::TopWindow() == window.Get();
    // Comparing first means SetActive is called on a change of state and not on each frame.
    if (preview->gameObject()->activeSelf() != top) preview->gameObject()->SetActive(top);
}

// The character-specific widgets are filled before the object is activated and the event is
// raised, so opened handlers find a complete card. A null character changes nothing, and the
// earlier one stays.
void CatUpgradeWindow::Show(const std::shared_ptr<CatItem>& cat) {
    if (!cat) return;
    cat_ = cat;
    // The marker is read once, before any handler runs. ShownCatWasNew therefore still answers for
    // this opening if a handler of the opened event clears the marker.
    const bool isNew = Markers::CatNewMarkers::HasNewMarker(cat->Id());
    S().shownCatWasNew = isNew;
    info_ = ItemEnvironment::Current().CharactersInfo()->Get(cat->Name());
    SetActive(newCatObj.Get(), isNew);
    SetText(nameLabel, cat->LocalizedName());
    // Ratings are scaled by a quarter for the bars: a rating of 3 sets 0.75 and a rating of 4 sets
    // 1.0.
    if (auto* b = attackInfoBar.Get()) b->SetValue(static_cast<float>(info_.attack) * 0.25f);
    if (auto* b = healthInfoBar.Get()) b->SetValue(static_cast<float>(info_.health) * 0.25f);
    if (auto* b = mobilityInfoBar.Get()) b->SetValue(static_cast<float>(info_.mobility) * 0.25f);
    SetText(classLabel, info_.role);
    SetText(rarityLabel, EnumText::Name(info_.rarity));
    if (auto* s = raritySprite.Get()) s->SetColor(CharacterTexts::RarityColor(info_.rarity));
    // The reward check is an optional link; while it is not set, the token object stays hidden.
    const auto& has = CharactersLinks::Current().hasCatReward;
    SetActive(divTokenObj.Get(), has && has(cat->Id()));
    if (auto* p = preview.Get()) p->ShowCharacter(cat->Name(), Player::MyPlayerInfo::SelectedSkin());
    Refresh();
    if (auto* a = catAbilitiesUI.Get()) a->SetCat(cat->Id());
    gameObject()->SetActive(true);
    S().opened.Raise(cat->Id());
}

// Rewrites everything that depends on level, rank, trophies or cards. It reads the current values
// from the item each time, so it can be called again at any point and does nothing before the
// first Show.
void CatUpgradeWindow::Refresh() {
    if (!cat_) return;
    const int32_t level = cat_->Level();
    const int32_t rank = cat_->Rank();
    SetText(levelLabel, "Level " + std::to_string(level));
    SetText(rankLabel, std::to_string(rank));
    if (auto* bar = trophiesBar.Get())
        bar->SetProgress(CharacterTexts::Fraction(cat_->Trophies(), CharacterTexts::RankCapacity(rank)), 1.0f);
    // When no stats are found for this name and level, the six combat labels keep the text they
    // had.
    if (const auto stats = CharacterTexts::Stats(cat_->Name(), level)) {
        SetText(damageLabel, Rounded(stats->damage));
        // Both divisions by fireRate are guarded, so a zero rate prints "0". With damage 120 and
        // fireRate 0.5 this label shows 240 and the reload label shows 2.
        SetText(dpsLabel, stats->fireRate > 0 ? Rounded(stats->damage / stats->fireRate) : std::string("0"));
        SetText(hpLabel, Rounded(stats->health));
        SetText(speedLabel, Rounded(stats->moveSpeed));
        SetText(rangeLabel, Rounded(stats->bulletDistance));
        SetText(reloadLabel, stats->fireRate > 0 ? OneDecimal(1.0 / stats->fireRate) : std::string("0"));
    }
    const auto leveling = ItemEnvironment::Current().CharactersLeveling();
    // The row is looked up by the present level and holds the price of leaving it; without the
    // leveling configuration a default row stands in.
    const CatLevelRow row = leveling ? leveling->levels.Get(level) : CatLevelRow{};
    const int32_t held = cat_->Cards();
    // Holding exactly the needed number is enough: at 50 of 50 the upgrade bar is chosen, at 30 of
    // 50 the simple one.
    const bool shortOfCards = held < row.cardsToUpgrade;
    const bool atMax = level >= cat_->MaxLevel();
    Gui::ProgressBar* inUse = shortOfCards ? cardsProgressSimple.Get() : cardsProgressUpgrade.Get();
    Gui::ProgressBar* other = shortOfCards ? cardsProgressUpgrade.Get() : cardsProgressSimple.Get();
    // The bar not in use is hidden here and the other one is switched further down, so at most one
    // shows, and at the maximum level neither does.
    if (other) other->gameObject()->SetActive(false);
    SetText(cardsLabel, std::to_string(held) + "/" + std::to_string(row.cardsToUpgrade));
    if (inUse) inUse->SetValue(CharacterTexts::Fraction(held, row.cardsToUpgrade));
    SetText(upgradeExpLabel, "+" + std::to_string(row.expReward));
    if (auto* b = upgradeButton.Get()) {
        b->SetPriceItem(CatLevelPurchase::kCoins, row.coinsToUpgrade, 0);
        // Availability depends on cards and level. The coin price is handed to the button above,
        // and the coin balance is not looked at here.
        b->SetAvailable(!shortOfCards && !atMax);
        b->gameObject()->SetActive(!atMax);
    }
    // The upgrade widgets and the maximum-level notice are switched by the same flag in opposite
    // directions, so the card shows one set or the other. Each call sets both ways, which lets one
    // window go from a character at the maximum to one below it.
    SetActive(upgradeGiveInfo.Get(), !atMax);
    if (inUse) inUse->gameObject()->SetActive(!atMax);
    if (cardsLabel) cardsLabel->gameObject()->SetActive(!atMax);
    SetActive(maxLevelInfo.Get(), atMax);
}

void CatUpgradeWindow::Upgrade() {
    if (auto* p = upgradeParticle.Get()) p->Play();
    // The result is not read here. The labels change when the inventory reports an item owned by
    // this character to the handlers added in OnEnable.
    CatLevelPurchase::Buy(cat_, transform(), expPoint.Get());
}

// Makes the shown character the player's selected one. Character and skin are stored before the
// event is raised, so handlers already read the new choice; the card closes next, and the lobby
// goes to its main slide last.
void CatUpgradeWindow::SelectButtonClick() {
    if (!cat_) return;
    // The copy keeps the item alive and the id stable even if a handler shows another character in
    // this window meanwhile.
    const auto cat = cat_;
    Player::MyPlayerInfo::SetSelectedCharacter(cat->Name());
    // The gallery's choice follows the card's skin; the stored skin is not changed.
    Player::MyPlayerInfo::SetSelectedSkin(CatGalleryView::GallerySkin(cat->Id()));
    S().catSelected.Raise(cat->Id());
    CloseClick();
    if (auto* lobby = LobbyController::Instance()) lobby->ShowMainSlide();
}

// The object is switched off before the event, so closed handlers see IsOpen return false. cat_ is
// kept, and Cat still returns the last shown character.
void CatUpgradeWindow::CloseClick() {
    gameObject()->SetActive(false);
    if (cat_) S().closed.Raise(cat_->Id());
}

void CatUpgradeWindow::ShowAbilitiesInfo() {
    // Hides the preview at once; the next Update sets its state again from the window stack.
    if (preview) preview->gameObject()->SetActive(false);
    if (auto* a = catAbilitiesUI.Get()) a->Open();
}

void CatUpgradeWindow::HideAbilitiesInfo() {
    if (preview) preview->gameObject()->SetActive(true);
    if (auto* a = catAbilitiesUI.Get()) a->Close();
}

// Turns a method name into a call. Names must match exactly, and an unknown one returns false
// without any effect.
bool CatUpgradeWindow::InvokeClick(std::string_view method) {
    if (method == "SelectButtonClick") SelectButtonClick();
    else if (method == "CloseClick") CloseClick();
    else if (method == "ShowAbilitiesInfo") ShowAbilitiesInfo();
    else if (method == "HideAbilitiesInfo") HideAbilitiesInfo();
    else return false;
    return true;
}

// Built from the texts on the labels and not from the item, so it reports what the card shows,
// including anything Refresh left untouched.
std::string CatUpgradeWindow::Describe() const {
    if (!cat_) return "no character";
    return Text(nameLabel) + ", " + Text(classLabel) + ", " + Text(rarityLabel) + ", " + Text(levelLabel) + ", rank " +
           Text(rankLabel) + ", cards " + Text(cardsLabel) + ", damage " + Text(damageLabel) + ", dps " + Text(dpsLabel) +
           ", hp " + Text(hpLabel) + ", speed " + Text(speedLabel) + ", range " + Text(rangeLabel) + ", reload " +
           Text(reloadLabel);
}

// Ties each reference to a text name equal to the field's own. A renamed field does not change its
// string, so the two have to be kept together by hand.
void CatUpgradeWindow::Register(Engine::ComponentRegistry& registry) {
    using W = CatUpgradeWindow;
    registry.Register<W>("CatUpgradeWindow")
        .Reference("catAbilitiesUI", &W::catAbilitiesUI)
        .Reference("nameLabel", &W::nameLabel)
        .Reference("classLabel", &W::classLabel)
        .Reference("rarityLabel", &W::rarityLabel)
        .Reference("levelLabel", &W::levelLabel)
        .Reference("rankLabel", &W::rankLabel)
        .Reference("raritySprite", &W::raritySprite)
        .Reference("trophiesBar", &W::trophiesBar)
        .Reference("divTokenObj", &W::divTokenObj)
        .Reference("newCatObj", &W::newCatObj)
        .Reference("window", &W::window)
        .Reference("cardsLabel", &W::cardsLabel)
        .Reference("cardsProgressSimple", &W::cardsProgressSimple)
        .Reference("cardsProgressUpgrade", &W::cardsProgressUpgrade)
        .Reference("upgradeButton", &W::upgradeButton)
        .Reference("expPoint", &W::expPoint)
        .Reference("upgradeExpLabel", &W::upgradeExpLabel)
        .Reference("upgradeParticle", &W::upgradeParticle)
        .Reference("maxLevelInfo", &W::maxLevelInfo)
        .Reference("upgradeGiveInfo", &W::upgradeGiveInfo)
        .Reference("attackInfoBar", &W::attackInfoBar)
        .Reference("healthInfoBar", &W::healthInfoBar)
        .Reference("mobilityInfoBar", &W::mobilityInfoBar)
        .Reference("damageLabel", &W::damageLabel)
        .Reference("dpsLabel", &W::dpsLabel)
        .Reference("hpLabel", &W::hpLabel)
        .Reference("speedLabel", &W::speedLabel)
        .Reference("rangeLabel", &W::rangeLabel)
        .Reference("reloadLabel", &W::reloadLabel)
        .Reference("preview", &W::preview);
}

}  // namespace Quillory::Lobby
