/*
 * Opens and closes the task screen as its lobby slide comes and goes, and keeps its bars, gift
 * marks and column of windows current. Slide events, OnEnable and Start all lead to Open, which
 * either shows the locked placeholder or turns the holder on, refreshes the bars, opens the
 * windows, lays out the column and raises Opened. Hide clears the open flag, has the windows hand
 * over the tasks seen so far and raises Closed. The task manager and the gifts controller can ask
 * for that flag through the links set in Awake.
 */
#include "progression/tasks/ui/GameTasksManagerUi.h"

#include "economy/ItemsObtainingIndicationsController.h"
#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progression/battlepass/BattlePassBannerManager.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/tasks/GameTasksManager.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideContent.h"
#include "ui/input/UISlides.h"

namespace Quillory {

GameTasksManagerUi::Statics& GameTasksManagerUi::S() { return Engine::World::Current().Statics<GameTasksManagerUi>(); }

bool GameTasksManagerUi::IsOpen() {
    // Asked from teardown too, when the screen's state may already be gone.
    if (Engine::World::Current().IsQuitting()) return false;
    auto* ui = Instance();
    return ui && ui->open_;
}

void GameTasksManagerUi::Awake() {
    S().instance = this;
    // The task lists wait while the player looks at them; the link lives as long as the screen.
    GameTasksManager::GetLinks().isUiOpen = &GameTasksManagerUi::IsOpen;
    DailyGiftsController::GetLinks().isTaskWindowOpen = &GameTasksManagerUi::IsOpen;
    for (auto* window : Windows()) {
        hiddenTokens_.push_back(window->Hidden.Add([this](GameTasksWindow* w) { OnWindowHidden(w); }));
    }
}

void GameTasksManagerUi::OnDestroy() {
    hiddenTokens_.clear();
    // Another screen may have taken the slot since this one woke. The instance and both links then
    // belong to that screen, and clearing them here would cut it off.
    if (S().instance.Get() != this) return;
    S().instance = nullptr;
    GameTasksManager::GetLinks().isUiOpen = nullptr;
    DailyGiftsController::GetLinks().isTaskWindowOpen = nullptr;
}

std::vector<GameTasksWindow*> GameTasksManagerUi::Windows() const {
    std::vector<GameTasksWindow*> out;
    // The order of this list is the order of the column: daily, story, battle pass. References
    // that are not set are left out, so callers need no null checks.
    for (auto* w : {_dailyTaskWindow.Get(), _storyTaskWindow.Get(), _battlePassTaskWindow.Get()}) {
        if (w) out.push_back(w);
    }
    return out;
}

void GameTasksManagerUi::Update() {
    // Seen tasks are gathered frame by frame while the screen is open; they reach the manager when
    // Hide flushes the windows.
    if (!open_) return;
    for (auto* window : Windows()) window->UpdateSeen();
}

void GameTasksManagerUi::OnWindowHidden(GameTasksWindow* window) {
    // This can also run in the middle of Open, because the flag is set before the windows are
    // opened and a window with an empty list hides itself. The Relayout at the end of Open then
    // settles the column.
    if (window && open_) Relayout();
}

std::vector<GameTasksWindow*> GameTasksManagerUi::Column() const {
    std::vector<GameTasksWindow*> out;
    for (const auto& ref : column_) {
        if (auto* w = ref.Get()) out.push_back(w);
    }
    return out;
}

// Rebuilds the column from nothing, with the scroll position reset first. The gifts panel goes on
// top if it is open, followed by the windows that are shown. With the story window hidden the
// order is gifts, daily, battle pass. The record kept in column_ is filled even when there is no
// layout to place the elements.
void GameTasksManagerUi::Relayout() {
    if (auto* panel = _scrollPanel.Get()) panel->ResetAndUpdateAnchors();
    if (auto* view = _scrollView.Get()) view->ResetPosition();
    auto* layout = _widgetLayout.Get();
    if (layout) layout->Clear();
    auto* gifts = _dailyGiftsWindow.Get();
    giftsInColumn_ = gifts && gifts->IsOpen();
    if (giftsInColumn_ && layout) layout->AddElement(gifts->gameObject());
    column_.clear();
    for (auto* window : Windows()) {
        if (!window->IsShown()) continue;
        column_.emplace_back(window);
        if (layout) layout->AddElement(window->gameObject());
    }
    if (layout) layout->Reposition();
}

void GameTasksManagerUi::OnEnable() {
    if (subscribed_) return;
    gifts_ = DailyGiftsController::Current();
    if (gifts_) {
        bonusToken_ = gifts_->BonusGiftChanged.Add([this](const BonusGiftSetting&) { RefreshBonus(); });
        bonusTakenToken_ = gifts_->BonusGiftTaken.Add([this] { RefreshBonus(); });
    }
    itemsToken_ = DeferredItemsChangingManager::Instance().OnChanged.Add([this](const ItemParamsPtr& item) { OnItemsChanged(item); });
    slideToken_ = Lobby::LobbyController::SlideChanged().Add([this](UI::Slide* slide) { OnSlideChanged(slide); });
    subscribed_ = true;
    // The lobby switches the slide's content on as the slide comes in, after the slide event.
    if (!open_ && OnOwnSlide() && Lobby::LobbyController::Instance()) Open();
}

void GameTasksManagerUi::OnDisable() {
    // Content switched off: the player has left the slide.
    if (open_) Hide();
    if (!subscribed_) return;
    // The stored pointer is only compared, not followed. The two gift connections are disconnected
    // just when the controller they were made on is still the current one.
    if (gifts_ && gifts_ == DailyGiftsController::Current()) {
        bonusToken_.Disconnect();
        bonusTakenToken_.Disconnect();
    }
    gifts_ = nullptr;
    itemsToken_.Disconnect();
    slideToken_.Disconnect();
    subscribed_ = false;
}

void GameTasksManagerUi::Start() {
    // OnEnable may already have opened the screen, and switching the holder off below would blank
    // it.
    if (open_) return;  // opened as its slide came in
    if (auto* holder = _holder.Get()) holder->SetActive(false);
    // Opened only on its own slide: an open screen holds back the task lists' rebuilds.
    auto* manager = GameTasksManager::Instance();
    if (OnOwnSlide() || !manager || !manager->IsActive()) Open();  // below the gate: the placeholder
}

bool GameTasksManagerUi::OnOwnSlide() const {
    auto* lobby = Lobby::LobbyController::Instance();
    // Without a lobby there are no slides to choose between, so the screen counts as being on its
    // own.
    if (!lobby) return true;
    auto* slides = lobby->slidesSystem.Get();
    // The slide system's selection takes priority; the lobby's current slide is used only when
    // there is no slide system.
    auto* slide = slides ? slides->GetSelectedSlide() : lobby->CurrentSlide();
    auto* content = slide ? slide->content() : nullptr;
    // The first test keeps a slide without content from matching an unset slideContent.
    return content && content == slideContent.Get();
}

bool GameTasksManagerUi::Open() {
    auto* manager = GameTasksManager::Instance();
    // Below the gate the screen does not count as open: IsOpen stays false, Update does nothing
    // and Opened is not raised. As the flag stays clear, each later arrival of the slide tries
    // again, and the first one past the gate opens the real screen.
    if (!manager || !manager->IsActive()) {
        if (auto* placeholder = availableObj.Get()) placeholder->SetActive(true);
        if (auto* view = _lockedView.Get()) view->Show();
        if (auto* holder = _holder.Get()) holder->SetActive(false);
        open_ = false;
        return false;
    }
    if (auto* placeholder = availableObj.Get()) placeholder->SetActive(false);
    // The holder has to be on before RefreshBattlePassTab is called, since that method returns
    // early when the holder is inactive.
    if (auto* holder = _holder.Get()) holder->SetActive(true);
    // Set before the windows open, because OnWindowHidden ignores windows that hide while the flag
    // is clear.
    open_ = true;
    RefreshBonus();
    RefreshBattlePassTab();
    if (auto* gifts = _dailyGiftsWindow.Get()) gifts->Show();
    for (auto* window : Windows()) window->Open();
    Relayout();
    Opened().Raise();
    return true;
}

void GameTasksManagerUi::Hide() {
    // Cleared first, so that listeners to Closed who ask IsOpen already get false.
    open_ = false;
    // The tasks the player has seen stop counting as new.
    for (auto* window : Windows()) window->FlushSeen();
    // Raised after the flush because the lobby button and the dot recount on this event; raised
    // earlier, it would make them count tasks whose seen keys had not yet been handed over.
    Closed().Raise();
}

void GameTasksManagerUi::OnSlideChanged(UI::Slide* slide) {
    auto* content = slide ? slide->content() : nullptr;
    if (content && content == slideContent.Get()) {
        // The carousel re-selects the slide it rests on after every drag on it, a drag of the
        // column included: the screen opens as its slide comes in, not again while it stays.
        if (!open_) Open();
    } else if (open_) {
        Hide();
    }
}

void GameTasksManagerUi::RefreshQuestTokens() {
    auto* gifts = DailyGiftsController::Current();
    questTokens_ = gifts ? gifts->QuestTokenCount() : 0;
    questPrice_ = gifts ? gifts->BonusGiftCost() : 0;
    if (auto* bar = _progressUi.Get()) {
        // Tokens are not cut to the price here, unlike on the lobby button: 120 tokens at a price
        // of 100 pass 1.2 to the bar. A price of 0 gives 0 instead of a division by zero.
        bar->SetValue(questPrice_ > 0 ? static_cast<float>(questTokens_) / static_cast<float>(questPrice_) : 0.0f);
    }
}

void GameTasksManagerUi::RefreshBonusGift() {
    auto* gifts = DailyGiftsController::Current();
    const bool available = gifts && gifts->CanTakeBonusGift();
    // The tap area and the mark are switched together, so the gift accepts taps only while it is
    // marked as available.
    if (auto* tap = _bonusGiftsBoxCollider.Get()) tap->SetActive(available);
    if (auto* mark = _bonusGiftAvailableContainer.Get()) mark->SetActive(available);
}

void GameTasksManagerUi::RefreshBonus() {
    RefreshQuestTokens();
    RefreshBonusGift();
    if (auto* from = _rewardContainer.Get()) from->SetActive(false);
}

void GameTasksManagerUi::RefreshBattlePassTab() {
    auto* holder = _holder.Get();
    // The tab is left alone while the holder is off; Open refreshes it once the holder is on.
    if (!holder || !holder->activeSelf() || !_progressTab) return;
    auto* pass = BattlePassManager::Instance();
    // With no pass or no running season both numbers become 0, which empties the bar.
    passTokens_ = pass && pass->Season() ? pass->Tokens() : 0;
    passNext_ = pass && pass->Season() ? pass->NextLevelTokens() : 0;
    _progressTab->SetValue(passNext_ > 0 ? static_cast<float>(passTokens_) / static_cast<float>(passNext_) : 0.0f);
}

void GameTasksManagerUi::OnItemsChanged(const ItemParamsPtr& item) {
    if (!item) return;
    // A change in quest tokens can also decide whether the bonus gift is affordable, so the bar
    // and the gift mark are refreshed together.
    if (item->Id() == DailyGiftsController::kQuestTokens) {
        RefreshQuestTokens();
        RefreshBonusGift();
    } else if (item->Id() == kPassTokens) {
        RefreshBattlePassTab();
    }
}

void GameTasksManagerUi::U_GiveBonusGifts() {
    auto* gifts = DailyGiftsController::Current();
    // Checked again at the tap, since the gift may have stopped being available after the tap area
    // was last refreshed.
    if (!gifts || !gifts->CanTakeBonusGift()) return;
    const auto items = gifts->TakeBonusGift();
    if (!items || items->empty()) return;
    ShowRewards(*items, _rewardContainer.Get());
    if (auto* take = _rewardTakeContainer.Get()) take->SetActive(false);
}

void GameTasksManagerUi::U_ShowBattlePassWindow() {
    if (BattlePassBannerManager::CanOpenBattlePassWindow()) Hide();
}

void GameTasksManagerUi::ShowRewards(const std::vector<ItemParamsPtr>& items, Engine::GameObject* from) {
    // The counters move when the flying items arrive, not before.
    DeferredItemsChangingManager::Instance().DeferList(items);
    auto* flights = ItemsObtainingIndicationsController::Instance();
    auto* holder = _holder.Get();
    if (flights && holder) flights->Show(holder->transform(), items, from ? from->transform() : nullptr);
}

// Method names must match exactly. False tells the caller that the click was not handled here.
bool GameTasksManagerUi::InvokeClick(std::string_view method) {
    if (method == "U_Hide") U_Hide();
    else if (method == "U_GiveBonusGifts") U_GiveBonusGifts();
    else if (method == "U_ShowBattlePassWindow") U_ShowBattlePassWindow();
    else return false;
    return true;
}

void GameTasksManagerUi::Register(Engine::ComponentRegistry& registry) {
    using U = GameTasksManagerUi;
    registry.Register<U>("GameTasksManagerUi")
        .Reference("_holder", &U::_holder)
        .Reference("_progressUi", &U::_progressUi)
        .Reference("_progressTab", &U::_progressTab)
        .Reference("_rewardContainer", &U::_rewardContainer)
        .Reference("_rewardTakeContainer", &U::_rewardTakeContainer)
        .Reference("_bonusGiftAvailableContainer", &U::_bonusGiftAvailableContainer)
        .Reference("_bonusGiftsBoxCollider", &U::_bonusGiftsBoxCollider)
        .Reference("slideContent", &U::slideContent)
        .Reference("availableObj", &U::availableObj)
        .Reference("_lockedView", &U::_lockedView)
        .Reference("_dailyGiftsWindow", &U::_dailyGiftsWindow)
        .Reference("_dailyTaskWindow", &U::_dailyTaskWindow)
        .Reference("_storyTaskWindow", &U::_storyTaskWindow)
        .Reference("_battlePassTaskWindow", &U::_battlePassTaskWindow)
        .Reference("_scrollView", &U::_scrollView)
        .Reference("_scrollPanel", &U::_scrollPanel)
        .Reference("_widgetLayout", &U::_widgetLayout);
}

}  // namespace Quillory
