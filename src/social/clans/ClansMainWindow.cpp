/*
 * Runs the lobby's clan screen, from making and showing the window to keeping the player's clan
 * current while the window exists. Server pushes reach the free handlers, which pass them through
 * a parser to ClansController; the controller's ClanChanged and ClanUpdated events then come back
 * to the window and pick the view. The static methods find the window through the world's live
 * reference and mostly do nothing without one. Awake must run first, because it builds the state
 * machine and sets that reference. Closing only deactivates the window, so its handlers stay
 * registered until OnDestroy.
 */
#include "social/clans/ClansMainWindow.h"

#include "ui/windows/WindowTemplates.h"
#include "lobby/LobbyController.h"
#include "net/AuthorizationManager.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/ClanCurrentWindow.h"
#include "social/clans/ClanEditWindow.h"
#include "social/clans/ClanRequests.h"
#include "social/clans/ClanSearchWindow.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansService.h"
#include "social/clans/DeltaClanParser.h"
#include "social/clans/FullServerClan.h"
#include "social/clans/IClanSocket.h"
#include "social/clans/IClansWindow.h"
#include "social/clans/NoClanWindow.h"
#include "ui/contextpanel/InfoBubble.h"

namespace Quillory::Clans {

namespace {

bool IsOfficer() {
    return ClansController::HasAnyRole(MyPlayerInfo::PlayerId(), {ClanMember::Role::ClanLeader, ClanMember::Role::Admin});
}

// Ends both the clan's delta stream and the join requests' stream. It runs whenever no current
// clan is left, and again as the window is destroyed.
void EndDeltas() {
    auto& requests = ClansService::Instance().FullClanRequests();
    requests.UnsubscribeClanDelta();
    requests.UnsubscribeRequestsDelta();
}

// A null or non-object reply does not count as an error here, so OnFullClan and OnRequestsDelta
// hand a null reply on to the controller.
bool IsError(const Engine::Json* reply) { return reply && reply->is_object() && reply->contains("err_code"); }

void OnFullClan(const Engine::Json* reply) {
    auto* controller = ClansController::Instance();
    if (!controller || IsError(reply)) return;
    FullServerClan parser;
    controller->ApplyClanUpdate(reply, &parser);
    // Read after the update, since both the current clan and the player's role come from what the
    // controller has just applied. Only a leader or admin gets the join requests' deltas; with no
    // clan, both streams stop.
    if (!ClansController::CurrentClan()) EndDeltas();
    else if (IsOfficer()) ClansService::Instance().FullClanRequests().SubscribeRequestsDelta();
}

void OnRequestsDelta(const Engine::Json* reply) {
    auto* controller = ClansController::Instance();
    if (!controller || IsError(reply)) return;
    DeltaClanParser parser;
    controller->ApplyClanUpdate(reply, &parser);
}

// The key present in the message picks the action, and a joined clan wins over a removed one: a
// message with both "added_clan" and "removed_clan" only asks for the full clan.
void OnClanStateChanged(const Engine::Json* message) {
    if (!message || !message->is_object() || IsError(message)) return;
    if (message->contains("added_clan") || message->contains("exsisted")) {
        // The push is used only as a signal. The clan's data comes with the full reply, which
        // OnFullClan handles.
        ClansService::Instance().FullClanRequests().RequestFullClan();
    } else if (message->contains("removed_clan")) {
        // A null dictionary goes with the full parser, so nothing from the removal message itself
        // is read as clan data.
        if (auto* controller = ClansController::Instance()) {
            FullServerClan parser;
            controller->ApplyClanUpdate(nullptr, &parser);
        }
    }
}

// Drops the payload and attachments arguments, so that the handlers above need only the JSON. The
// result is kept in a member, because OnDestroy has to give RemoveCallback the same callback that
// was added.
WebSocketCallback Handler(void (*fn)(const Engine::Json*)) {
    return WebSocketCallback([fn](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) { fn(data); });
}

}  // namespace

ClansMainWindow::Statics& ClansMainWindow::S() { return Engine::World::Current().Statics<ClansMainWindow>(); }
ClansMainWindow* ClansMainWindow::Instance() { return S().live.Get(); }

void ClansMainWindow::Open() {
    if (!Instance()) {
        auto* lobby = Lobby::LobbyController::Instance();
        if (!UI::WindowTemplates::MakeWindow<ClansMainWindow>(lobby ? lobby->transform() : nullptr, kTemplate, "Clans")) return;
    }
    // Looked up again because Awake of a newly made window sets the live reference; the first
    // lookup was null in that case.
    auto* window = Instance();
    if (!window) return;
    window->gameObject()->SetActive(true);
    S().Shown.Raise(true);
}

bool ClansMainWindow::IsOpen() {
    const auto* window = Instance();
    return window && window->gameObject()->activeSelf();
}

// The activeSelf test keeps Shown(false) from being raised twice when the window is closed again
// while already hidden.
void ClansMainWindow::CloseClick() {
    auto* window = Instance();
    if (!window || !window->gameObject()->activeSelf()) return;
    window->gameObject()->SetActive(false);
    S().Shown.Raise(false);
}

// The text takes a round trip: the bound IClansWindow turns the key into a localised text, then
// calls ShowBubble, which brings it back to this window's ShowText.
void ClansMainWindow::ShowInfo(const std::string& key) { IClansWindow::Current().ShowInfo(key); }
void ClansMainWindow::ShowInfoFormat(const std::string& key, const std::string& argument) {
    IClansWindow::Current().ShowInfoFormat(key, argument);
}

void ClansMainWindow::ShowText(const std::string& text) {
    lastInfo_ = text;
    if (auto* bubble = infoBubble.Get()) bubble->Show(text);
}

void ClansMainWindow::ShowBubble(const std::string& text) {
    if (auto* window = Instance()) window->ShowText(text);
}

// Another clan is requested from the server, while the view opens at once with the clan passed in.
// The player's own clan needs no request, as the controller keeps it, and it clears the back
// history. For example, with own id "A", showing "A" sends nothing and passes true; showing "B"
// sends a request and passes false.
void ClansMainWindow::ShowClan(const std::shared_ptr<Clan>& clan) {
    if (!ClansController::Instance() || !clan) return;
    const auto own = ClansController::CurrentClan();
    const bool players = own && own->Id() == clan->Id();
    if (!players) ClansService::Instance().ClanRequests().RequestClan(clan->Id());
    GoToState(ClanWindowState::CurrentClan, clan, players);
}

// Does nothing until the controller has loaded its cache, since before that a missing clan would
// not yet mean that the player has none.
void ClansMainWindow::ShowHome() {
    const auto* controller = ClansController::Instance();
    if (!controller || !controller->IsReady()) return;
    if (const auto clan = ClansController::CurrentClan()) ShowClan(clan);
    else GoToState(ClanWindowState::NoClan, nullptr, false);
}

void ClansMainWindow::GoToState(ClanWindowState state, const std::shared_ptr<Clan>& clan, bool clearBack) {
    auto* window = Instance();
    if (window && window->machine_) window->machine_->GoTo(state, clan, clearBack);
}

void ClansMainWindow::GoBack() {
    auto* window = Instance();
    if (window && window->machine_) window->machine_->Back();
}

void ClansMainWindow::OpenRoleChange(const std::shared_ptr<const ClanMember>& member) {
    auto* window = Instance();
    if (auto* page = window ? window->clanWindow.Get() : nullptr) page->OpenRoleChange(member);
}

void ClansMainWindow::Awake() {
    clanChanged_ = ClansController::ClanChanged().Add([this] { OnClanLeft(); });
    clanUpdated_ = ClansController::ClanUpdated().Add([this] { OnClanSet(); });
    fullClan_ = Handler(&OnFullClan);
    requestsDelta_ = Handler(&OnRequestsDelta);
    stateChanged_ = Handler(&OnClanStateChanged);
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::GetFullClan), fullClan_);
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::GetClanRequestsDelta), requestsDelta_);
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::ChangeClanState), stateChanged_);
    IClanSocket::Current().Subscribe(std::string(ServerEvents::ChangeClanState), Engine::Json::object());
    authorized_ = AuthorizationManager::Authorized().Add([] { ClansService::Instance().FullClanRequests().RequestFullClan(); });
    ClanStateMachine::Table table;
    table[ClanWindowState::NoClan] = noClanWindow;
    table[ClanWindowState::CreateEditClan] = editWindow;
    table[ClanWindowState::SearchClan] = searchWindow;
    table[ClanWindowState::CurrentClan] = clanWindow;
    // These three views are optional: a state without its view is left out of the table.
    if (chatWindow) table[ClanWindowState::Chat] = chatWindow;
    if (logoWindow) table[ClanWindowState::SelectLogo] = logoWindow;
    if (countryWindow) table[ClanWindowState::SelectCountry] = countryWindow;
    // CloseClick is static and finds the window through Instance(), so the callback needs no
    // pointer to this object.
    machine_ = std::make_unique<ClanStateMachine>(std::move(table), [] { CloseClick(); });
    S().live = this;
    // Asked for last, when the reply handler, the controller events, the machine and the live
    // reference are all in place to take the answer.
    ClansService::Instance().FullClanRequests().RequestFullClan();
}

// Starts each opening with every view hidden, then shows the page that fits the controller's
// state. If the controller is not ready, all views stay hidden until one of its events calls
// OnClanSet or OnClanLeft.
void ClansMainWindow::OnEnable() {
    for (Engine::GameObject* view : std::initializer_list<Engine::GameObject*>{
             editWindow ? editWindow->gameObject() : nullptr, searchWindow ? searchWindow->gameObject() : nullptr,
             clanWindow ? clanWindow->gameObject() : nullptr, noClanWindow ? noClanWindow->gameObject() : nullptr,
             chatWindow ? chatWindow->gameObject() : nullptr, logoWindow ? logoWindow->gameObject() : nullptr,
             countryWindow ? countryWindow->gameObject() : nullptr}) {
        if (view) view->SetActive(false);
    }
    const auto* controller = ClansController::Instance();
    if (!controller || !controller->IsReady()) return;
    if (ClansController::CurrentClan()) OnClanSet();
    else OnClanLeft();
}

void ClansMainWindow::OnDestroy() {
    clanChanged_.Disconnect();
    clanUpdated_.Disconnect();
    // A window made again in a later lobby registers its own handlers: these go with this one.
    WebSocketCallbacks::RemoveCallback(std::string(ServerEvents::GetFullClan), fullClan_);
    WebSocketCallbacks::RemoveCallback(std::string(ServerEvents::GetClanRequestsDelta), requestsDelta_);
    WebSocketCallbacks::RemoveCallback(std::string(ServerEvents::ChangeClanState), stateChanged_);
    authorized_.Disconnect();
    // Exists is asked first, so that a window destroyed after the service does not reach for it.
    if (ClansService::Exists()) EndDeltas();
    // Another window may already have taken the live reference; only the window that still holds
    // it may clear it.
    if (S().live == this) S().live.Reset();
}

// Runs on each ClanUpdated as well as on opening, so the subscriptions are requested repeatedly
// and the requests object has to accept repeats.
void ClansMainWindow::OnClanSet() {
    const auto clan = ClansController::CurrentClan();
    if (!clan) return;
    ShowClan(clan);
    auto& requests = ClansService::Instance().FullClanRequests();
    requests.SubscribeClanDelta();
    if (IsOfficer()) requests.SubscribeRequestsDelta();
}

void ClansMainWindow::OnClanLeft() {
    GoToState(ClanWindowState::NoClan, nullptr, false);
    EndDeltas();
}

// Gives the state's name alone when there is no view or its text is empty; otherwise the name, a
// colon and the text, so a view describing itself as "3 members" adds ": 3 members".
std::string ClansMainWindow::Describe() const {
    const ClanStateMachine::StateView* view = nullptr;
    if (machine_ && machine_->Current()) view = machine_->Current()->view.Get();
    const std::string shown = view ? view->Describe() : std::string();
    return ClanWindowStateName(State()) + (shown.empty() ? std::string() : ": " + shown);
}

// Returns false for an unknown name, so the caller can tell that nothing ran. Both actions are
// static and act on the live window.
bool ClansMainWindow::InvokeClick(std::string_view method) {
    if (method == "CloseClick") CloseClick();
    else if (method == "GoBack") GoBack();
    else return false;
    return true;
}

void ClansMainWindow::Register(Engine::ComponentRegistry& registry) {
    using W = ClansMainWindow;
    registry.Register<W>("ClansMainWindow")
        .Reference("editWindow", &W::editWindow)
        .Reference("searchWindow", &W::searchWindow)
        .Reference("clanWindow", &W::clanWindow)
        .Reference("noClanWindow", &W::noClanWindow)
        .Reference("chatWindow", &W::chatWindow)
        .Reference("logoWindow", &W::logoWindow)
        .Reference("countryWindow", &W::countryWindow)
        .Reference("infoBubble", &W::infoBubble);
}

}  // namespace Quillory::Clans
