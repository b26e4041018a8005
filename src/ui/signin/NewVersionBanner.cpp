/*
 * Creates the new-version window from a template, closes it, and rations its optional showings
 * through two stored preferences. Show places one banner at a time and keeps the caller's close
 * action in world-level Statics; the exit button, the back handler and U_Apply all end in U_Exit,
 * which closes the window and then runs that action. CanShowOptional reads the ration, while Close
 * spends it when the showing was marked optional.
 */
#include "ui/signin/NewVersionBanner.h"

#include "net/storage/PrefsStorage.h"
#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "ui/BackHandler.h"
#include "ui/BackSystem.h"
#include "ui/WidgetExtensions.h"

namespace Quillory::UI {

namespace {

// The sortable ISO 8601 form, "yyyy-MM-ddTHH:mm:ss".
constexpr const char* kDateFormat = "s";

// The stored form carries no zone mark, so both writing and comparing use UTC.
void StoreNow() {
    PrefsStorage::Instance().SetString(NewVersionBanner::kLastShownKey, Engine::DateTime::UtcNow().ToString(kDateFormat));
}

}  // namespace

void NewVersionBanner::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NewVersionBanner>("NewVersionBanner").Reference("_labelVersion", &NewVersionBanner::_labelVersion);
}

NewVersionBanner::Statics& NewVersionBanner::S() { return Engine::World::Current().Statics<NewVersionBanner>(); }

void NewVersionBanner::Show(Engine::Transform* parent, CloseAction onClose) {
    if (S().isShown) return;
    auto& res = Engine::Resources::Current();
    auto t = res.LoadTemplate(kTemplatePath);
    // If the template or the instance is missing, isShown stays false and onClose is dropped
    // without being called.
    if (!t) {
        Engine::Debug::LogError(std::string("[NewVersionBanner.Show] no template at ") + kTemplatePath);
        return;
    }
    Engine::GameObject* go = res.Instantiate(*t, parent);
    if (!go) return;
    go->transform()->SetLocalPosition(glm::vec3(0.0f));
    go->transform()->SetLocalScale(glm::vec3(1.0f));
    WidgetExtensions::ShiftPanelDepths(go, 100);
    S().closeAction = std::move(onClose);
    S().isShown = true;
}

void NewVersionBanner::Awake() { S().instance = this; }

void NewVersionBanner::OnEnable() {
    shownChanges_ = UpdatesChecker::VersionChanges().size();
    WidgetExtensions::SetText(_labelVersion.Get(), UpdatesChecker::ShopVersion());
    // The handler's lambda holds a raw this, so it is disposed on disable and destroy, and before
    // a new one is registered.
    if (back_) back_->Dispose();
    back_ = BackSystem::Instance()->Register([this] { U_Exit(); }, kBackContext);
}

void NewVersionBanner::OnDisable() {
    if (back_) back_->Dispose();
    back_.reset();
}

void NewVersionBanner::OnDestroy() {
    if (back_) back_->Dispose();
    back_.reset();
    S().isShown = false;
    // A newer banner may have taken the slot in Awake; its reference must survive this one's end.
    if (S().instance.Get() == this) S().instance = nullptr;
}

void NewVersionBanner::U_Apply() {
    // The refill happens even when U_Exit then refuses to close a forced banner.
    ResetAllowance();
    // The refilled allowance stands: this closing is not counted as a showing.
    S().isOptionalShowing = false;
    U_Exit();
}

void NewVersionBanner::U_Exit() {
    // The back handler comes through here too, so it cannot close a forced or blocked banner
    // either.
    if (S().isForced || VersionBlocker::IsBlocked()) return;
    Close();
    // The action is moved out and the slot cleared before the call, so it runs at most once. After
    // Close only world-level state is used, no members.
    CloseAction action = std::move(S().closeAction);
    S().closeAction = nullptr;
    if (action) action();
}

bool NewVersionBanner::InvokeClick(std::string_view method) {
    if (method == "U_Apply") U_Apply();
    else if (method == "U_Exit") U_Exit();
    else return false;
    return true;
}

void NewVersionBanner::Close() {
    auto& s = S();
    if (s.isOptionalShowing) CountShowing();
    s.isOptionalShowing = false;
    s.wasResumed = false;
    s.isShown = false;
    world()->Destroy(gameObject());
}

void NewVersionBanner::ResetAllowance() {
    PrefsStorage::Instance().SetInt32(kShownTimesKey, kShowings);
    StoreNow();
}

void NewVersionBanner::CountShowing() {
    auto& prefs = PrefsStorage::Instance();
    // A missing count reads as 3, so the first counted closing stores 2.
    prefs.SetInt32(kShownTimesKey, prefs.GetInt32OrDefault(kShownTimesKey, kShowings) - 1);
    StoreNow();
}

bool NewVersionBanner::CanShowOptional() {
    auto& prefs = PrefsStorage::Instance();
    auto last = Engine::DateTime::ParseExact(prefs.GetStringOrEmpty(kLastShownKey), kDateFormat);
    // With no readable time the epoch is stored, so a later call that still finds it sees over
    // twelve hours gone and refills the count.
    if (!last) {
        prefs.SetString(kLastShownKey, Engine::DateTime::UnixEpoch().ToString(kDateFormat));
        return true;
    }
    const auto since = Engine::DateTime::UtcNow().Ticks() - last->Ticks();
    // The twelve hours run from the last stored time, which each counted closing renews. Starting
    // from 3, closings at hours 0, 1 and 2 leave 0, and the banner is allowed again after hour 14.
    if (since > kAllowanceHours * Engine::TimeSpan::TicksPerHour) {
        ResetAllowance();
        return true;
    }
    int32_t times = 0;
    if (prefs.TryGetInt32(kShownTimesKey, times)) return times > 0;
    prefs.SetInt32(kShownTimesKey, kShowings);
    return true;
}

}  // namespace Quillory::UI
