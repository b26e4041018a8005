/*
 * Keeps the ordered character list, feeds it to the grid and tracks which character is in focus. A
 * cell's click comes up through the grid to SelectCat, which stores the focus, fills the panel and
 * raises the shared event that makes cells redraw their frames. Focus is separate from the
 * player's selected character: it starts there, moves with clicks and returns there when the
 * gallery slide is left. Inventory and language changes rebuild the list.
 */
#include "lobby/characters/CatsGalleryUI.h"

#include <algorithm>
#include <limits>

#include "core/singletons/CoroutineRunner.h"
#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "lobby/LobbyController.h"
#include "lobby/characters/CatGalleryView.h"
#include "lobby/characters/CharactersLinks.h"
#include "lobby/characters/CharacterTexts.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/player/MyPlayerInfo.h"

namespace Quillory::Lobby {

namespace {
// Looks at the item itself and at its owner, so a change to something a character owns counts as
// much as a change to the character. A zero id means there is nothing to look up, and undefined
// ids are skipped before an item is created from them.
bool IsCatItem(const ItemParamsPtr& item) {
    if (!item) return false;
    auto& inv = InventoryManager::Instance();
    for (int32_t id : {item->Id(), item->Owner()}) {
        if (id == 0 || !inv.IsDefined(id)) continue;
        auto known = inv.CreateItem(*ItemParams::Create(id));
        if (known && known->Type() == ItemType::Cat) return true;
    }
    return false;
}
// A character without an entry in the characters-information configuration goes last.
int32_t ConfigPosition(const CatItem& cat) {
    const auto info = ItemEnvironment::Current().CharactersInfo();
    const auto* row = info ? info->Find(cat.Name()) : nullptr;
    // The largest integer sorts after any real index; several characters without an entry tie here
    // and keep their catalogue order through the stable sort.
    return row ? row->index : std::numeric_limits<int32_t>::max();
}
}  // namespace

// Null until Start has run and again after the registered gallery is destroyed, so callers have to
// check it.
CatsGalleryUI* CatsGalleryUI::Current() { return Engine::World::Current().Statics<CatsGalleryUI>().instance.Get(); }

// The event sits in the world's statics and not in the gallery object, so a cell can subscribe in
// its Awake whether or not a gallery has registered itself.
Engine::Event<const CatItemPtr&>& CatsGalleryUI::OnCatSelected() {
    return Engine::World::Current().Statics<CatsGalleryUI>().catSelected;
}

std::vector<CatItemPtr> CatsGalleryUI::OrderedCats() {
    std::vector<CatItemPtr> cats;
    for (const auto& c : InventoryManager::Instance().GetCatalogItemsOf<CatItem>(ItemType::Cat, 0)) {
        if (c && c->Name() != "Gunner" && c->Name() != "Tank") cats.push_back(c);
    }
    // Ownership decides first and the configured index second: owned characters at 5 and 2 with a
    // locked one at 1 come out as 2, 5, 1.
    std::stable_sort(cats.begin(), cats.end(), [](const CatItemPtr& a, const CatItemPtr& b) {
        const bool ao = a->IsOwned(), bo = b->IsOwned();
        if (ao != bo) return ao;
        return ConfigPosition(*a) < ConfigPosition(*b);
    });
    return cats;
}

void CatsGalleryUI::Awake() {
    // The focus begins on the player's selected character; Start then shows it on the panel.
    currentCat_ = Player::MyPlayerInfo::SelectedCatItem();
    if (auto* grid = wrapGrid.Get()) Keep(grid->CellClicked.Add([this](const CatItemPtr& cat) { SelectCat(cat); }));
    Keep(LobbyController::SlideChanged().Add([this](UI::Slide* s) { OnSlideChanged(s); }));
    Keep(Localisation::Localization::AddLanguageChangedHandler([this] { RebuildList(); }));
}

void CatsGalleryUI::Start() {
    // Set before the list is built below, because cells ask Current for the focused character when
    // they draw their frames.
    Engine::World::Current().Statics<CatsGalleryUI>().instance = this;
    if (auto* content = slideContent.Get()) {
        Keep(content->ContentSelected.Add([] {
            if (const auto& set = CharactersLinks::Current().setChoosingCat) set();
        }));
    }
    auto& inv = InventoryManager::Instance();
    Keep(inv.ItemChanged.Add([this](const ItemParamsPtr& item) {
        if (IsCatItem(item)) RebuildList();
    }));
    Keep(inv.ItemSpent.Add([this](const ItemParamsPtr& item) {
        if (IsCatItem(item)) RebuildList();
    }));
    // The stored skin is put back before the panel is filled, so the panel is not shown while an
    // earlier trial skin is still selected.
    Player::MyPlayerInfo::SetSelectedSkin(CharacterTexts::StoredSkin());
    if (auto* view = catView.Get()) view->ShowCat(currentCat_);
    RebuildList();
    started_ = true;
    // The routine runs a frame later, when this component may be gone, so it holds a reference it
    // can test instead of a bare this.
    Engine::Ref<CatsGalleryUI> self = this;
    scrollRoutine_ = Core::CoroutineRunner::RunNextFrame([self] {
        if (auto* g = self.Get()) g->ScrollToSelectedCat();
    });
}

void CatsGalleryUI::OnEnable() {
    // The first enabling comes before Start, which builds the list itself; the flag leaves that
    // first build to it.
    if (started_) RebuildList();
}

void CatsGalleryUI::OnDestroy() {
    // Stops the scroll if the object goes away before the next frame.
    Core::CoroutineRunner::StopAndClear(scrollRoutine_);
    auto& s = Engine::World::Current().Statics<CatsGalleryUI>();
    // Cleared only if it still points here, so a newer gallery that has already registered itself
    // is not lost.
    if (s.instance.Get() == this) s.instance = nullptr;
}

// Recomputes the order each time, since a purchase can move a character from the locked part to
// the owned part. The list and the count are updated even when the grid is inactive; the grid then
// gets its rows on the next OnEnable.
void CatsGalleryUI::RebuildList() {
    list_ = OrderedCats();
    if (auto* grid = wrapGrid.Get(); grid && grid->gameObject()->activeInHierarchy()) {
        UI::DynamicWrapGridRow<CatItemPtr, CatsGalleryWrapGridCell> splitter;
        // The row template says how many cells fit in a row, with 3 used when no template is set.
        splitter.cellsCount = wrapGridBaseRow ? wrapGridBaseRow->cellsCount : 3;
        grid->UpdateContent(splitter.SplitIntoRows(&list_));
    }
    const auto owned = std::count_if(list_.begin(), list_.end(), [](const CatItemPtr& c) { return c->IsOwned(); });
    if (Gui::Label* l = catsCountLabel.Get()) {
        l->SetText(Localisation::Localization::Format("key_0119", static_cast<int32_t>(owned), static_cast<int32_t>(list_.size())));
    }
}

// Finds the selected character by name in the current list. If it is not listed, as with the two
// names OrderedCats leaves out, or the grid has no content, the scroll position stays as it is.
void CatsGalleryUI::ScrollToSelectedCat() {
    const std::string selected = Player::MyPlayerInfo::SelectedCharacter();
    for (size_t p = 0; p < list_.size(); ++p) {
        if (list_[p]->Name() != selected) continue;
        if (auto* grid = wrapGrid.Get(); grid && grid->ContentCount() > 0) grid->ScrollToCenterOnItem(static_cast<int32_t>(p / 3));
        return;
    }
}

void CatsGalleryUI::SelectCat(const CatItemPtr& cat) {
    // Choosing the focused character again does nothing, so the panel is not refilled and no event
    // is raised.
    if (!cat || (currentCat_ && currentCat_->Id() == cat->Id())) return;
    // Must be stored before the event: cells answer it by reading CurrentCat, and would otherwise
    // frame the previous character.
    currentCat_ = cat;
    if (auto* view = catView.Get()) view->ShowCat(cat);
    OnCatSelected().Raise(cat);
}

// Reacts to entering and leaving the gallery and not to each slide change; IsSlideOpen remembers
// the last state, so moves between two other slides do nothing. A null slide counts as leaving.
void CatsGalleryUI::OnSlideChanged(UI::Slide* slide) {
    const bool gallery = slide && slide->type == UI::SlideType::Gallery;
    if (IsSlideOpen && !gallery) {
        // Leaving drops a focus that was not confirmed and goes back to the selected character and
        // the stored skin.
        currentCat_ = Player::MyPlayerInfo::SelectedCatItem();
        const std::string current = CharacterTexts::StoredSkin();
        // The stored skin is applied when its text contains the character's name, which is how a
        // skin is matched to its character here.
        if (currentCat_ && current.find(currentCat_->Name()) != std::string::npos) Player::MyPlayerInfo::SetSelectedSkin(current);
        if (auto* view = catView.Get()) view->ShowCat(currentCat_);
        ScrollToSelectedCat();
        // The focus frames follow without a selection event: no cell brought this one in.
        if (auto* grid = wrapGrid.Get())
            for (auto* cell : grid->Cells()) cell->UpdateContent(cell->Cat());
        IsSlideOpen = false;
    } else if (gallery && !IsSlideOpen) {
        // Reached once per entry because of the flag, so the sound does not repeat while the
        // gallery stays open.
        if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayGalleryPanelOpen();
        IsSlideOpen = true;
    }
}

// Searches active cells, so a character that is in the list but not currently displayed gives
// null.
CatsGalleryWrapGridCell* CatsGalleryUI::CellOf(int32_t catId) const {
    const auto* grid = wrapGrid.Get();
    if (!grid) return nullptr;
    for (auto* cell : grid->Cells())
        if (cell->Cat() && cell->Cat()->Id() == catId) return cell;
    return nullptr;
}

// Follows list order and not cell order, so characters without a cell are named too.
std::string CatsGalleryUI::Describe() const {
    std::string out = catsCountLabel ? catsCountLabel->text() + ":" : std::string();
    for (const auto& cat : list_) {
        const auto* cell = CellOf(cat->Id());
        out += " [" + (cell ? cell->Describe() : cat->Name() + " no cell") + "]";
    }
    return out;
}

void CatsGalleryUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CatsGalleryUI>("CatsGalleryUI")
        .Reference("catView", &CatsGalleryUI::catView)
        .Reference("wrapGrid", &CatsGalleryUI::wrapGrid)
        .Reference("wrapGridBaseRow", &CatsGalleryUI::wrapGridBaseRow)
        .Reference("catsCountLabel", &CatsGalleryUI::catsCountLabel)
        .Reference("slideContent", &CatsGalleryUI::slideContent);
}

}  // namespace Quillory::Lobby
