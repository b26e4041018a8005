/*
 * Lets the player hand out queued vacant cards, one batch at a time. TryShow makes or reuses the
 * world's single window, Refresh loads the current batch and ListCats fills the grid. A cell click
 * reaches SelectCat, which opens the confirm dialog; ConfirmOkClick then spends the batch, gives
 * the chosen cat its share and shows the result panel. CloseClick moves on to the next batch or,
 * when none is left, hides the window and runs the closed callback.
 */
#include "ui/player/DistributeCardsWindow.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/catalog/ItemType.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/slots/ItemsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "ui/RefList.h"
#include "ui/windows/WindowTemplates.h"

namespace Quillory {

namespace {

constexpr int32_t kVacantCards = 1004;
constexpr int32_t kCatCards = 2004;

// A null object is skipped, so callers can pass optional template references without checking
// them.
void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(Gui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

DistributeCardsWindow::Statics& DistributeCardsWindow::S() {
    return Engine::World::Current().Statics<DistributeCardsWindow>();
}

DistributeCardsWindow* DistributeCardsWindow::Instance() { return S().instance.Get(); }

bool DistributeCardsWindow::IsOpen() {
    auto* w = Instance();
    return w && w->gameObject()->activeSelf();
}

// Only looks at the batch, which is spent later in ConfirmOkClick. A missing items slot counts as
// no batch.
int32_t DistributeCardsWindow::CurrentBatch() {
    auto* slot = ProgressSlotRegistry::GetAs<ItemsSlot>(ProgressSlotId::Items);
    return slot ? slot->PeekCardBatch() : 0;
}

// Returns false without storing or calling the callback when there is no batch or the window
// cannot be made. On true, the callback waits for the CloseClick that finds no further batch;
// another successful call before then replaces it.
bool DistributeCardsWindow::TryShow(std::function<void()> closed) {
    if (CurrentBatch() <= 0) return false;
    auto& s = S();
    if (!s.instance.Get()) {
        Engine::GameObject* go =
            UI::WindowTemplates::AddChild(UI::WindowTemplates::LobbyParent(), kTemplatePath, "DistributeCardsWindow");
        if (!go) return false;
        s.instance = go->GetComponent<DistributeCardsWindow>();
        if (!s.instance.Get()) {
            Engine::Debug::LogError(std::string("[DistributeCardsWindow] no window component on ") + kTemplatePath);
            return false;
        }
    }
    DistributeCardsWindow* w = s.instance.Get();
    if (!w->Refresh()) {
        w->gameObject()->SetActive(false);
        return false;
    }
    w->closed_ = std::move(closed);
    // Activating a hidden window runs OnEnable, which lists the cats. A window that is already
    // active gets no such call, so its list is filled directly.
    if (w->gameObject()->activeSelf()) {
        w->ListCats();
    } else {
        w->gameObject()->SetActive(true);
    }
    return true;
}

bool DistributeCardsWindow::Refresh() {
    const int32_t batch = CurrentBatch();
    if (batch < 1) return false;
    batch_ = ItemParams::Create(kVacantCards, batch);
    SetText(cardsCountlabel.Get(), std::to_string(batch));
    // Both panels are hidden so that each batch starts from the plain cat list.
    SetShown(confirmDialogObj.Get(), false);
    SetShown(obtainCardsWindowObj.Get(), false);
    return true;
}

void DistributeCardsWindow::Awake() {
    if (auto* grid = wrapGrid.Get()) Keep(grid->CellClicked.Add([this](const std::shared_ptr<CatItem>& cat) { SelectCat(cat); }));
}

void DistributeCardsWindow::OnEnable() { ListCats(); }

void DistributeCardsWindow::Start() {
    for (auto& r : rectsToUpdateAnchors) {
        if (auto* w = r.Get()) w->ResetAndUpdateAnchors();
    }
    if (auto* scroll = scrollToUpdate.Get()) scroll->ResetPosition();
}

void DistributeCardsWindow::ListCats() {
    listed_.clear();
    auto leveling = ItemEnvironment::Current().CharactersLeveling();
    for (const auto& item : InventoryManager::Instance().GetOwnedItems(ItemType::Cat, 0)) {
        auto cat = std::dynamic_pointer_cast<CatItem>(item);
        // Leaves out cats at the configured top level and cats that need no more cards to reach
        // it. Without a leveling config only the card check applies.
        if (!cat || (leveling && cat->Level() >= leveling->maxLevel) || cat->CardsToMaxLevel() <= 0) continue;
        listed_.push_back(cat);
    }
    // Stable, so cats with an equal OrderIndex keep their inventory order.
    std::stable_sort(listed_.begin(), listed_.end(),
                     [](const auto& a, const auto& b) { return a->OrderIndex() < b->OrderIndex(); });
    // listed_ is rebuilt in any case, but the grid takes it only while active in the hierarchy.
    // Without a row template the rows are three cells wide.
    if (auto* grid = wrapGrid.Get(); grid && grid->gameObject()->activeInHierarchy()) {
        const auto* row = wrapGridBaseRow.Get();
        grid->SetContent(UI::DynamicWrapGridRowBase<std::shared_ptr<CatItem>>::SplitIntoRows(&listed_, row ? row->cellsCount : 3),
                         false, true);
    }
}

void DistributeCardsWindow::SelectCat(const std::shared_ptr<CatItem>& cat) {
    if (!cat) return;
    // Cancelling only hides the dialog, so this choice stays until another cat is clicked.
    chosen_ = cat;
    SetShown(confirmDialogObj.Get(), true);
    SetText(confirmLabel.Get(), Localisation::Localization::Format(kConfirmKey, cat->LocalizedName()));
}

void DistributeCardsWindow::ConfirmOkClick() {
    SetShown(confirmDialogObj.Get(), false);
    auto& inventory = InventoryManager::Instance();
    // Checked before anything is spent. On failure CloseClick reloads the window from the queue,
    // or closes it if no batch is left.
    if (!batch_ || !chosen_ || !inventory.HasEnough(batch_)) {
        Engine::Debug::LogError("Случилось что-то плохое, пытаемся потратить вакантные карточки которых нет!");
        CloseClick();
        return;
    }
    const int32_t size = batch_->Count();
    // With a batch of 50, a cat that needs 30 gets 30 and 20 are left; a cat that needs 80 gets
    // all 50 and none are left. The lower bound turns a negative need into 0.
    const int32_t given = std::clamp(chosen_->CardsToMaxLevel(), 0, size);
    const int32_t rest = size - given;
    auto& stream = ProgressSyncManager::Instance();
    // The spend and both grants belong to one DistributeCats change, so every path from here must
    // reach EndChanges.
    stream.BeginChanges(ProgressOperation::DistributeCats);
    // The whole batch leaves the queue; what the cat cannot use is queued again as vacant cards.
    inventory.Spend(ItemParams::Create(kVacantCards, size), ItemSpendReason::DistributeVacCars);
    if (given > 0) {
        auto cards = ItemParams::Create(kCatCards, given);
        // The owner names the cat the cards are for, so it is set before Obtain.
        cards->SetOwner(chosen_->Id());
        inventory.Obtain(cards, nullptr, ItemObtainSource::DistributeCards);
    }
    // A refused remainder is only logged: the spend and the cat's share stand.
    if (rest > 0 && !inventory.Obtain(ItemParams::Create(kVacantCards, rest), nullptr, ItemObtainSource::DistributeCards)) {
        Engine::Debug::LogWarning("[DistributeCardsWindow] " + std::to_string(rest) +
                                  " vacant cards that no owned cat can use were not kept");
    }
    stream.EndChanges();

    SetShown(obtainCardsWindowObj.Get(), true);
    if (auto* t = catTexture.Get()) {
        t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{chosen_->Icon(), 0, 0}));
    }
    SetText(cardsCount.Get(), "x" + std::to_string(given));
    // Read after the grant, so that the label and the bar can include the cards just given.
    const int32_t cards = chosen_->Cards();
    const int32_t needed = chosen_->CardsToUpgrade();
    SetText(cardsBarLabel.Get(), std::to_string(cards) + "/" + std::to_string(needed));
    // 12 of 48 cards fill a quarter of the bar. A need of 0 shows it full and avoids a division by
    // zero.
    if (auto* bar = cardsBar.Get()) bar->SetValue(needed > 0 ? static_cast<float>(cards) / static_cast<float>(needed) : 1.0f);
}

void DistributeCardsWindow::ConfirmCancelClick() { SetShown(confirmDialogObj.Get(), false); }

void DistributeCardsWindow::CloseClick() {
    // With another batch queued the window stays open, and the cats are listed again because the
    // last gift may have changed who still needs cards.
    if (Refresh()) {
        ListCats();
        return;
    }
    gameObject()->SetActive(false);
    // Moved out and cleared before the call, so a callback that shows the window again can store a
    // new one without it being wiped afterwards.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) closed();
}

// Runs the handler with exactly this name; false tells the caller that the name is not one of the
// three.
bool DistributeCardsWindow::InvokeClick(std::string_view method) {
    if (method == "ConfirmOkClick") ConfirmOkClick();
    else if (method == "ConfirmCancelClick") ConfirmCancelClick();
    else if (method == "CloseClick") CloseClick();
    else return false;
    return true;
}

void DistributeCardsWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DistributeCardsWindow>("DistributeCardsWindow")
        .Reference("wrapGrid", &DistributeCardsWindow::wrapGrid)
        .Reference("wrapGridBaseRow", &DistributeCardsWindow::wrapGridBaseRow)
        .Reference("cardsCountlabel", &DistributeCardsWindow::cardsCountlabel)
        .Reference("confirmDialogObj", &DistributeCardsWindow::confirmDialogObj)
        .Reference("confirmLabel", &DistributeCardsWindow::confirmLabel)
        .Reference("obtainCardsWindowObj", &DistributeCardsWindow::obtainCardsWindowObj)
        .Reference("catTexture", &DistributeCardsWindow::catTexture)
        .Reference("cardsCount", &DistributeCardsWindow::cardsCount)
        .Reference("cardsBar", &DistributeCardsWindow::cardsBar)
        .Reference("cardsBarLabel", &DistributeCardsWindow::cardsBarLabel)
        .Setter("rectsToUpdateAnchors", UI::RefList<DistributeCardsWindow, Gui::Widget>(&DistributeCardsWindow::rectsToUpdateAnchors))
        .Reference("scrollToUpdate", &DistributeCardsWindow::scrollToUpdate);
}

}  // namespace Quillory
