/*
 * Opening the matching chest moves the stored ReviewState from a negative value to 0 and, one
 * frame later, raises the star window. A star click arrives from StarReview, sets
 * countStarForReview and leads either to the comment page or straight to Finish, which hides the
 * pages, has Submit store the rating and may start the thanks routine. These steps share the page
 * references, the star count and the two private flags. The rating handlers ignore input unless
 * the dialog is the top window.
 */
#include "lobby/ReviewHUDWindow.h"

#include "core/platform/StorePlatform.h"
#include "core/singletons/CoroutineRunner.h"
#include "lobby/StarReview.h"
#include "match/stats/PlayerStatistics.h"
#include "net/config/ExternalLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/services/SystemBrowser.h"
#include "ui/RefList.h"
#include "ui/WindowBase.h"
#include "ui/WindowsManager.h"
#include "ui/windows/WindowTemplates.h"

namespace Quillory::Lobby {

namespace {
using Stats = Match::PlayerStatistics;
// A null reference is skipped, so callers can switch pages without checking them first.
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

ReviewHUDWindow::Statics& ReviewHUDWindow::S() { return Engine::World::Current().Statics<ReviewHUDWindow>(); }
ReviewHUDWindow* ReviewHUDWindow::Existing() { return S().instance.Get(); }

// Returns null if the template cannot be added or holds no window component; the slot stays empty
// then, so a later call tries again.
ReviewHUDWindow* ReviewHUDWindow::Instance() {
    auto& s = S();
    if (!s.instance.Get()) {
        Engine::GameObject* go = UI::WindowTemplates::AddChild(UI::WindowTemplates::LobbyParent(), kTemplatePath, "ReviewHUDWindow");
        if (!go) return nullptr;
        go->transform()->SetLocalScale(glm::vec3(1.0f));
        auto* window = go->GetComponentInChildren<ReviewHUDWindow>(true);
        if (!window) {
            Engine::Debug::LogError(std::string("[ReviewHUDWindow] no window component on ") + kTemplatePath);
            return nullptr;
        }
        s.instance = window;
    }
    return s.instance.Get();
}

void ReviewHUDWindow::OnChestOpened(int32_t chestId) {
    if (chestId != kBigLobbyChest) return;
    // Any negative value counts as due: -3 becomes -1 and passes the next check, while 0 (already
    // prompted) or a stored rating of 1 to 5 ends here.
    if (Stats::Get(Stats::ReviewState) < 0) Stats::Set(Stats::ReviewState, -1);
    if (Stats::Get(Stats::ReviewState) != -1) return;
    // Written before the deferred call, so a second chest opened within the same frame already
    // finds 0 and schedules no second prompt.
    Stats::Set(Stats::ReviewState, 0);
    // The chest screen closes in this frame and the lobby's slide takes the window stack back; the
    // prompt goes on top of it in the next.
    Core::CoroutineRunner::RunNextFrame([] {
        if (auto* w = Instance()) w->ShowWindowRating();
    });
}

void ReviewHUDWindow::Awake() {
    // The first copy keeps the slot. OnDestroy compares with this for the same reason: destroying
    // a later copy must not unregister the first.
    if (!S().instance.Get()) S().instance = this;
    if (auto* input = inputMsg.Get()) input->onChange.Add([this](const std::string&) { OnChangeMsgReview(); }).Detach();
}

void ReviewHUDWindow::OnDestroy() {
    if (S().instance.Get() == this) S().instance = nullptr;
}

// Picks up thanks that Finish asked for and Thanks has not shown yet. If two routines end up
// waiting, the first clears the flag and the other quits.
void ReviewHUDWindow::OnEnable() {
    if (NeedShowThanks) StartCoroutine(Thanks());
}

// Can be true while another window covers the dialog; OnTop is the stricter test that the input
// handlers use.
bool ReviewHUDWindow::IsOpen() const {
    const auto* dialog = reviewWindowDialog.Get();
    return dialog && dialog->gameObject()->activeInHierarchy();
}

bool ReviewHUDWindow::OnTop() const {
    const auto* dialog = reviewWindowDialog.Get();
    return dialog && UI::WindowsManager::TopWindow() == dialog;
}

void ReviewHUDWindow::ShowWindowRating() {
    countStarForReview = 0;
    commentEntered_ = false;
    if (auto* l = lbTitle5Stars.Get()) l->SetText("");
    gameObject()->SetActive(true);
    Highlight(-1);
    SetActive(objWindowRating, true);
    if (auto* dialog = reviewWindowDialog.Get()) dialog->gameObject()->SetActive(true);
    SetActive(objWindowEnterMsg, false);
    SetActive(objWindowGoToStore, false);
}

// The argument is zero-based and the count one-based: star 2 lights indices 0 to 2 and stores 3,
// while -1 lights none and stores 0.
void ReviewHUDWindow::Highlight(int32_t star) {
    countStarForReview = star + 1;
    for (size_t i = 0; i < arrStarByOrder.size(); ++i) {
        // The cast keeps the comparison signed; as size_t, a star of -1 would become a huge value
        // and light the whole row.
        if (auto* s = arrStarByOrder[i].Get()) s->SetLit(static_cast<int32_t>(i) <= star);
    }
}

void ReviewHUDWindow::OnPress(int32_t star, bool pressed) {
    if (!OnTop()) return;
    const int32_t chosen = countStarForReview;
    Highlight(pressed ? star : chosen - 1);
    if (!pressed) countStarForReview = chosen;
}

void ReviewHUDWindow::OnStarClicked(int32_t star) {
    if (!OnTop()) return;
    Highlight(star);
    OnClickStarRating();
}

void ReviewHUDWindow::OnClickStarRating() {
    if (!OnTop()) return;
    // Star index 2 gives a count of 3 and opens the comment page; index 3 gives 4 and goes on to
    // Finish. The send button stays disabled until OnChangeMsgReview sees an edit.
    if (countStarForReview >= 1 && countStarForReview <= 3) {
        if (auto* b = btnSendMsg.Get()) b->SetIsEnabled(false);
        SetActive(objWindowRating, false);
        SetActive(objWindowEnterMsg, true);
        return;
    }
    Finish(true);
}

void ReviewHUDWindow::OnChangeMsgReview() {
    if (!OnTop()) return;
    if (auto* b = btnSendMsg.Get()) b->SetIsEnabled(true);
    commentEntered_ = true;
}

void ReviewHUDWindow::OnSendMsgWithRating() {
    if (OnTop()) Finish(true);
}

void ReviewHUDWindow::OnClickClose() {
    if (OnTop()) Finish(false);
}

void ReviewHUDWindow::OnCloseThanks() {
    SetActive(objThanks, false);
    thanksShown_ = false;
}

void ReviewHUDWindow::Finish(bool send) {
    SetActive(objWindowRating, false);
    SetActive(objWindowEnterMsg, false);
    SetActive(objWindowGoToStore, false);
    SetActive(objThanks, false);
    if (auto* dialog = reviewWindowDialog.Get()) dialog->gameObject()->SetActive(false);
    // The star count outlives the hidden pages. A count of 0 means no star was chosen, so the
    // stored state is left as it was.
    if (!send || countStarForReview <= 0) return;
    if (commentEntered_) {
        // No server event carries the comment: it stays on the device and goes nowhere.
        const auto* input = inputMsg.Get();
        Engine::Debug::Log("[ReviewHUDWindow] review comment of " + std::to_string(input ? input->value().size() : 0) +
                           " characters kept on the device only");
    }
    const bool handled = Submit(countStarForReview);
    // Three stars, or four on Android, come back as not handled and lead to the thanks; five on a
    // platform that is neither Android nor iPhone count as handled and end without them.
    NeedShowThanks = !thanksShown_ && !handled;
    if (NeedShowThanks) StartCoroutine(Thanks());
}

void ReviewHUDWindow::OpenStore(const std::string& address) {
    if (address.empty()) {
        Engine::Debug::LogError("[ReviewHUDWindow] no store address in the configuration; nothing opened");
        return;
    }
    Services::SystemBrowser::Open(address);
}

// Storing the rating replaces the 0 from OnChestOpened with a positive value, which also fails the
// check for -1 there.
bool ReviewHUDWindow::Submit(int32_t stars) {
    Stats::Set(Stats::ReviewState, stars);
    if (stars != 4 && stars != 5) return false;
    const int32_t platform = Core::StorePlatform::RuntimePlatformCode();
    if (platform == Core::StorePlatform::AndroidPlatformCode) {
        OpenStore(ExternalLinks::Current().AndroidStore);
        return false;
    }
    if (platform == Core::StorePlatform::IPhonePlatformCode) {
        OpenStore(ExternalLinks::Current().IosStore);
        return false;
    }
    return true;
}

Engine::Routine ReviewHUDWindow::Thanks() {
    co_await Engine::EndOfFrame{};
    if (!NeedShowThanks) co_return;
    // Cleared before the three-second wait, so an OnEnable during that wait does not start the
    // routine again.
    NeedShowThanks = false;
    SetActive(objThanks, true);
    thanksShown_ = true;
    co_await Engine::WaitForSeconds(3.0f);
    OnCloseThanks();
}

// Star clicks are absent here because they come in through StarReview::OnClick.
bool ReviewHUDWindow::InvokeClick(std::string_view method) {
    if (method == "OnSendMsgWithRating") OnSendMsgWithRating();
    else if (method == "OnClickClose") OnClickClose();
    else if (method == "OnCloseThanks") OnCloseThanks();
    else return false;
    return true;
}

void ReviewHUDWindow::Register(Engine::ComponentRegistry& registry) {
    using W = ReviewHUDWindow;
    registry.Register<W>("ReviewHUDWindow")
        .Setter("arrStarByOrder", UI::RefList(&W::arrStarByOrder))
        .Reference("btnSendMsg", &W::btnSendMsg)
        .Reference("inputMsg", &W::inputMsg)
        .Reference("lbTitle5Stars", &W::lbTitle5Stars)
        .Reference("objWindowRating", &W::objWindowRating)
        .Reference("objWindowEnterMsg", &W::objWindowEnterMsg)
        .Reference("objWindowGoToStore", &W::objWindowGoToStore)
        .Reference("objThanks", &W::objThanks)
        .Reference("reviewWindowDialog", &W::reviewWindowDialog);
}

}  // namespace Quillory::Lobby
