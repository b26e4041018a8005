/*
 * Runs a clan chat panel whose messages live in ClanLocalStore and are sent through
 * ClanChatMessages. Awake hooks up the input, Start publishes the instance and builds the private
 * chat from its template, and OnEnable registers the back action and schedules two list refreshes
 * that Update carries out. Button clicks arrive by name in InvokeClick. When the clan changes, the
 * stored chat is emptied.
 */
#include "social/chat/ClanChatController.h"

#include <unordered_set>
#include <vector>

#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "social/chat/ClanChatMessages.h"
#include "social/chat/ClanLocalStore.h"
#include "social/clans/ClansController.h"
#include "ui/BackHandler.h"
#include "ui/BackSystem.h"

namespace Quillory::Chat {

namespace {
ClanChatController::Statics& S() { return Engine::World::Current().Statics<ClanChatController>(); }
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

ClanChatController* ClanChatController::Instance() { return S().instance.Get(); }

void ClanChatController::ClearChat() {
    auto& store = ClanLocalStore::Instance();
    // Emptying the pending list also ends re-sending: ClanChatMessages::Retry gives up on a
    // message it no longer finds there.
    store.PendingMessages().clear();
    store.Messages().clear();
    store.ServiceMessages().clear();
    store.SetLastMessageTime(0);
    store.SetLastServiceMessageTime(0);
    store.SetUnreadCount(0);
    store.Save();
}

void ClanChatController::Awake() {
    if (auto* view = chatScrollView.Get()) panel_ = view->GetComponent<Gui::Panel>();
    if (auto* input = chatInput.Get()) {
        // HandleChatInputChange runs on each change of the input and enables the send button only
        // while there is text.
        inputChanged_ = input->onChange.Add([this](const std::string&) { HandleChatInputChange(); });
    }
}

void ClanChatController::Start() {
    // The instance is published here and not in Awake, so Instance() does not yield this panel
    // before its Start has run.
    S().instance = this;
    // ClearChat is static, so this callback does not depend on the panel's own state; the
    // connection is still dropped in OnDestroy.
    clanChanged_ = Clans::ClansController::ClanChanged().Add(&ClanChatController::ClearChat);
    auto& resources = Engine::Resources::Current();
    const auto privateChat = resources.Exists(kPrivateChatTemplate) ? resources.LoadTemplate(kPrivateChatTemplate) : nullptr;
    if (privateChat) {
        auto* container = _chatsContainer.Get();
        // Without a container the private chat is placed under the panel's own transform.
        resources.Instantiate(*privateChat, container ? container->transform() : transform());
    } else {
        Engine::Debug::LogError(std::string("[ClanChatController] no template at ") + kPrivateChatTemplate);
    }
    OpenGeneralChat();
    smilesOpen_ = false;
}

void ClanChatController::OnEnable() {
    // An earlier registration is disposed first, so the panel does not hold two back actions at
    // once.
    if (back_) back_->Dispose();
    if (auto* system = UI::BackSystem::Instance()) {
        // The callback holds a Ref and not a bare this, and it checks the Ref before hiding the
        // panel.
        back_ = system->Register([ref = Engine::Ref<ClanChatController>(this)] {
            if (auto* self = ref.Get()) self->U_Hide();
        }, kBackContext);
    }
    // Two refreshes on consecutive frames. First Update: refreshIn_ goes from 1 to 0, the refresh
    // runs, refreshesLeft_ drops to 1 and refreshIn_ is set back to 1. The second Update does the
    // same and leaves 0, after which Update returns at once.
    refreshIn_ = 1;
    refreshesLeft_ = 2;
}

void ClanChatController::OnDisable() {
    if (back_) back_->Dispose();
    back_.reset();
    // Cancels refreshes still due; OnEnable schedules two new ones.
    refreshesLeft_ = 0;
}

void ClanChatController::OnDestroy() {
    // Another panel may have published itself in its Start meanwhile; its entry must survive the
    // end of this one.
    if (S().instance.Get() == this) S().instance = nullptr;
    clanChanged_.Disconnect();
    inputChanged_.Disconnect();
    if (back_) back_->Dispose();
}

void ClanChatController::Update() {
    if (refreshesLeft_ <= 0 || --refreshIn_ > 0) return;
    // The first refresh also asks for the players the chat names and has not seen.
    if (refreshesLeft_ == 2) Redraw();
    // The table is laid out before the scroll, so that the end is taken from the new layout.
    if (auto* table = chatTable.Get()) table->Reposition();
    ScrollToEnd();
    --refreshesLeft_;
    refreshIn_ = 1;
}

// Draws nothing itself: it collects the player ids the stored chat refers to and requests the ones
// PlayersInfoService does not hold yet. For chat messages that is the sender, for service messages
// the target.
void ClanChatController::Redraw() {
    if (!Lobby::PlayersInfoService::Exists()) return;
    auto& players = Lobby::PlayersInfoService::Instance();
    auto& store = ClanLocalStore::Instance();
    std::vector<std::string> missing;
    std::unordered_set<std::string> seen;
    auto want = [&](const std::optional<std::string>& id) {
        // insert(...).second is false for an id met before, so each player is asked for once. With
        // senders A, B, A, B and A already known, only B is requested.
        if (!id || id->empty() || !seen.insert(*id).second) return;
        if (players.Infos.count(*id) == 0) missing.push_back(*id);
    };
    for (const auto& m : store.Messages()) want(m->SenderID);
    for (const auto& m : store.ServiceMessages()) want(m->TargetID);
    if (!missing.empty()) players.RequestPlayers(missing);
}

void ClanChatController::ScrollToEnd() {
    auto* view = chatScrollView.Get();
    if (!view) return;
    view->ResetPosition();
    // The reset comes first, as it would undo the move to the end if it ran afterwards.
    view->SetDragAmount(1.0f, 1.0f);
}

void ClanChatController::U_Hide() { gameObject()->SetActive(false); }

// Each tab has a selected and a not-selected object; the four calls keep exactly one of each pair
// switched on, for those that are assigned.
void ClanChatController::SelectTab(bool clan) {
    clanTab_ = clan;
    SetActive(_clanChatButtonSelectedGo, clan);
    SetActive(_clanChatButtonNotSelectedGo, !clan);
    SetActive(_clanPrivateChatButtonSelectedGo, !clan);
    SetActive(_clanPrivateChatButtonNotSelectedGo, clan);
}

void ClanChatController::OpenGeneralChat() {
    SetActive(_generalChatGo, true);
    SelectTab(true);
}

void ClanChatController::OpenPrivateChat() {
    SetActive(_generalChatGo, false);
    SelectTab(false);
}

void ClanChatController::HandleStickersShopButton() { SetActive(stickersShopBanner, true); }

void ClanChatController::U_ToggleSmiles() {
    smilesOpen_ = !smilesOpen_;
    SetActive(_panelSmiles, smilesOpen_);
}

void ClanChatController::HandleChatInputChange() {
    auto* button = chatSendButton.Get();
    const auto* input = chatInput.Get();
    if (button) button->SetIsEnabled(input && !input->value().empty());
}

void ClanChatController::HandleSendMesssage() {
    auto* input = chatInput.Get();
    if (!input) return;
    SendChatMessage(input->value(), std::string());
    input->SetValue(std::string());
}

void ClanChatController::SendChatMessage(const std::string& text, const std::string& preset) {
    // Composing must come before the field is cleared: text is a reference and may be the input's
    // own value.
    const auto composed = ClanChatMessages::Instance().ComposeWithPreset(text, preset, false);
    // If nothing was sent, the smile panel stays as it is.
    if (composed == ClanChatMessages::Composed::Nothing) return;
    if (composed == ClanChatMessages::Composed::Text) {
        if (auto* input = chatInput.Get()) input->SetValue(std::string());
    }
    Redraw();
    if (smilesOpen_) U_ToggleSmiles();
}

// Names must match exactly, including the three s in HandleSendMesssage. An unknown name runs
// nothing and returns false.
bool ClanChatController::InvokeClick(std::string_view method) {
    if (method == "U_Hide") U_Hide();
    else if (method == "OpenGeneralChat") OpenGeneralChat();
    else if (method == "OpenPrivateChat") OpenPrivateChat();
    else if (method == "HandleStickersShopButton") HandleStickersShopButton();
    else if (method == "U_ToggleSmiles") U_ToggleSmiles();
    else if (method == "HandleSendMesssage") HandleSendMesssage();
    else return false;
    return true;
}

void ClanChatController::Register(Engine::ComponentRegistry& registry) {
    using C = ClanChatController;
    registry.Register<C>("ClanChatController")
        .Reference("_chatsContainer", &C::_chatsContainer)
        .Reference("_generalChatGo", &C::_generalChatGo)
        .Reference("_clanChatButtonSelectedGo", &C::_clanChatButtonSelectedGo)
        .Reference("_clanChatButtonNotSelectedGo", &C::_clanChatButtonNotSelectedGo)
        .Reference("_clanPrivateChatButtonSelectedGo", &C::_clanPrivateChatButtonSelectedGo)
        .Reference("_clanPrivateChatButtonNotSelectedGo", &C::_clanPrivateChatButtonNotSelectedGo)
        .Reference("chatSendButton", &C::chatSendButton)
        .Reference("chatTable", &C::chatTable)
        .Reference("chatScrollView", &C::chatScrollView)
        .Field("serviceMessagePrefab", &C::serviceMessagePrefab)
        .Reference("stickersShopBanner", &C::stickersShopBanner)
        .Reference("chatInput", &C::chatInput)
        .Field("sendMessageSound", &C::sendMessageSound)
        .Reference("_panelSmiles", &C::_panelSmiles);
}

}  // namespace Quillory::Chat
