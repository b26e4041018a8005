/*
 * Runs the form that creates a clan or edits the player's own. All input goes into a private
 * working copy, so the held clan stays unchanged until the server's updates arrive. Enter fills
 * the copy, OpenIn shows it in one of two modes, and OnConfirmClick hands it to Create or Save.
 * Both start a timed guard that marks the form busy, and a reply, a pause of the application or
 * the time-out ends it. The type and trophy choices are indexes into fixed tables, written back to
 * the copy at each step.
 */
#include "social/clans/ClanEditWindow.h"

#include <algorithm>

#include "net/AuthorizationManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "social/clans/ClanCreateRequest.h"
#include "social/clans/ClanEditRequest.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClansService.h"

namespace Quillory::Clans {

namespace {

constexpr std::array<Clan::ClanType, 3> kTypes = {Clan::ClanType::Public, Clan::ClanType::Private,
                                                  Clan::ClanType::Invites};
constexpr int32_t kNameTaken = 1708;
constexpr int32_t kSilentFailure = 1710;

// Trophy minimums with growing gaps: 0, then 15 values up to 3000, 14 up to 10000 and 15 up to
// 25000, which makes 45. Changing a range means changing the array size as well.
constexpr std::array<int32_t, 45> MakeSteps() {
    std::array<int32_t, 45> steps{};
    size_t i = 0;
    steps[i++] = 0;
    for (int32_t v = 200; v <= 3000; v += 200) steps[i++] = v;
    for (int32_t v = 3500; v <= 10000; v += 500) steps[i++] = v;
    for (int32_t v = 11000; v <= 25000; v += 1000) steps[i++] = v;
    return steps;
}
constexpr std::array<int32_t, 45> kSteps = MakeSteps();
// Catches a size that no longer fits the ranges: with too few values the last slot would stay 0,
// and writing past the end already fails at compile time.
static_assert(kSteps[44] == 25000);

// Steps past either end come round again. The extra addition is needed because % keeps the sign in
// C++: for index -1 and size 3, -1 + 3 gives 2, the last entry.
int32_t Wrap(int32_t index, int32_t size) { return ((index % size) + size) % size; }

// Returns 0, the first entry, for a value that is not in the table, so the result is always a
// usable index.
template <class A, class V>
int32_t PositionOf(const A& values, const V& value) {
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? 0 : static_cast<int32_t>(it - values.begin());
}

void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

std::string SignInCountry() {
    const auto* auth = AuthorizationManager::InstanceOrNull();
    return auth ? auth->Country() : std::string();
}

}  // namespace

const std::array<int32_t, 45>& ClanEditWindow::TrophySteps() { return kSteps; }

void ClanEditWindow::Awake() {
    if (auto* input = nameInput.Get()) Keep(input->onSubmit.Add([this](const std::string& t) { OnNameChanged(t); }));
    if (auto* input = sloganInput.Get()) Keep(input->onSubmit.Add([this](const std::string& t) { OnSloganChanged(t); }));
}

// A null clan starts an empty form with the sign-in country. A given clan is copied field by
// field, and changes to the copy do not reach it.
void ClanEditWindow::Enter(const std::shared_ptr<Clan>& clan) {
    if (clan) {
        working_ = Clan(clan->Id(), clan->Name(), clan->CreatorId(), clan->Limit(), clan->Type());
        working_.SetLogo(clan->LogoIndex());
        working_.SetSlogan(clan->Slogan());
        working_.SetMinimumRank(clan->MinimumRank());
        working_.Country = clan->Country;
    } else {
        working_ = Clan(std::string(), std::string(), std::string(), 0, Clan::ClanType::Public);
        working_.SetMinimumRank(0);
        working_.Country = SignInCountry();
    }
    // The mode depends on whether the player has a clan, not on the argument, so a draft passed in
    // by a player without one still opens for creation.
    OpenIn(ClansController::Instance() && ClansController::CurrentClan() ? OpenMode::edit : OpenMode::create);
}

void ClanEditWindow::OpenIn(OpenMode mode) {
    if (!ClansController::Instance() || (mode == OpenMode::edit && !ClansController::CurrentClan())) {
        Engine::Debug::LogError("Can't open ClanCreateGUI: Something is bad!");
        return;
    }
    // Must be set before StopGuard, which reaches the confirm button through mode_.
    mode_ = mode;
    gameObject()->SetActive(true);
    StopGuard();
    if (auto* b = createBtn.Get()) {
        b->SetPressed(false);
        b->gameObject()->SetActive(mode == OpenMode::create);
    }
    if (auto* b = saveBtn.Get()) {
        b->SetPressed(false);
        b->gameObject()->SetActive(mode == OpenMode::edit);
    }
    // Turns the stored values into table positions, for example 600 trophies into index 3.
    // ApplyTrophies and ApplyType below write the table values back to the copy and the labels.
    trophiesIndex_ = PositionOf(kSteps, working_.MinimumRank());
    typeIndex_ = PositionOf(kTypes, working_.Type());
    if (auto* input = sloganInput.Get()) input->SetValue(working_.Slogan(), false);
    if (auto* input = nameInput.Get()) input->SetValue(working_.Name(), false);
    ApplyTrophies();
    ApplyType();
    // The fallback is for the label alone; an empty country in the working copy stays empty.
    Put(regionButtonLabel, Localisation::Localization::Format(
                               "key_0082", working_.Country.empty() ? std::string("US") : working_.Country));
    RefreshConfirm();
}

void ClanEditWindow::Exit() { gameObject()->SetActive(false); }

UI::LoadingButton* ClanEditWindow::ModeButton() const {
    return mode_ == OpenMode::create ? createBtn.Get() : saveBtn.Get();
}

// A pressed button is left alone, since it is waiting for a reply. Otherwise an empty name
// disables it.
void ClanEditWindow::RefreshConfirm() {
    auto* button = ModeButton();
    if (auto* b = button ? button->button() : nullptr; b && !button->Pressed()) b->SetIsEnabled(!working_.Name().empty());
}

void ClanEditWindow::StepType(int32_t delta) {
    typeIndex_ = Wrap(typeIndex_ + delta, static_cast<int32_t>(kTypes.size()));
    ApplyType();
}

void ClanEditWindow::StepTrophies(int32_t delta) {
    trophiesIndex_ = Wrap(trophiesIndex_ + delta, static_cast<int32_t>(kSteps.size()));
    ApplyTrophies();
}

void ClanEditWindow::ApplyType() {
    working_.SetType(kTypes[static_cast<size_t>(typeIndex_)]);
    Put(typeLabel, Clan::TypeName(working_.Type()));
}

void ClanEditWindow::ApplyTrophies() {
    working_.SetMinimumRank(kSteps[static_cast<size_t>(trophiesIndex_)]);
    Put(trophiesLabel, std::to_string(working_.MinimumRank()));
}

void ClanEditWindow::OnNameChanged(const std::string& text) {
    working_.SetName(text);
    RefreshConfirm();
}

// The picker gets its own copy of the draft, so nothing it does changes working_ directly.
void ClanEditWindow::OnLogoClick() {
    ClansMainWindow::GoToState(ClanWindowState::SelectLogo, std::make_shared<Clan>(working_), false);
}

void ClanEditWindow::OnRegionClick() {
    ClansMainWindow::GoToState(ClanWindowState::SelectCountry, std::make_shared<Clan>(working_), false);
}

void ClanEditWindow::OnSloganChanged(const std::string& text) { working_.SetSlogan(text); }

// In create mode there is nothing to compare with, so the answer is true. While a save is running
// it is false, which makes another confirm click go home instead of sending twice. If the own clan
// has gone, it is true, and Save then ends in the failure message.
bool ClanEditWindow::HasChanges() const {
    if (mode_ == OpenMode::create) return true;
    if (busy_) return false;
    const auto own = ClansController::Instance() ? ClansController::CurrentClan() : nullptr;
    if (!own) return true;
    const std::string name = nameInput ? nameInput->value() : working_.Name();
    const std::string slogan = sloganInput ? sloganInput->value() : working_.Slogan();
    // The country is not compared.
    return working_.LogoIndex() != own->LogoIndex() || name != own->Name() || slogan != own->Slogan() ||
           working_.MinimumRank() != own->MinimumRank() || working_.Type() != own->Type();
}

void ClanEditWindow::OnConfirmClick() {
    if (!HasChanges()) {
        ClansMainWindow::ShowHome();
        return;
    }
    // An empty name stops the click here without a message.
    if (nameInput && nameInput->value().empty()) return;
    mode_ == OpenMode::edit ? Save() : Create();
}

void ClanEditWindow::OnBackClick() { ClansMainWindow::ShowHome(); }

void ClanEditWindow::Create() {
    // The guard and both subscriptions come before the request, so that a failure raised during
    // the call is heard and finds a guard to stop.
    RunGuard();
    createFailed_ = ClanCreateRequest::Failed().Add([this](int32_t code, const std::string&) { OnCreateFailed(code); });
    created_ = ClanCreateRequest::Created().Add([this] { OnCreated(); });
    const bool noSlogan = !sloganInput || sloganInput->value().empty();
    // An empty slogan input is replaced by a localized default text.
    ClansService::Instance().Create().Create(working_.Name(), working_.LogoIndex(), working_.Country,
                                             noSlogan ? Localisation::Localization::Get("key_0778") : working_.Slogan(),
                                             working_.Type(), working_.MinimumRank());
}

void ClanEditWindow::Save() {
    RunGuard();
    // Subscribed before sending because the edit request raises Failed at once when there is no
    // clan or the socket is not ready.
    saved_ = ClanEditRequest::Saved().Add([this](bool) { OnSaved(); });
    saveFailed_ = ClanEditRequest::Failed().Add([this](int32_t code) { OnSaveFailed(code); });
    // The empty limit and leader message keep both out of the payload; this form does not change
    // them.
    ClansService::Instance().Edit().Send(working_.Name(), working_.Country, working_.Slogan(), working_.LogoIndex(),
                                         working_.Type(), std::nullopt, std::string(), working_.MinimumRank());
}

void ClanEditWindow::SetBusy(bool busy) {
    busy_ = busy;
    if (auto* button = ModeButton()) button->SetPressed(busy);
    // Runs after the button is released, because RefreshConfirm skips a pressed one.
    if (!busy) RefreshConfirm();
}

void ClanEditWindow::RunGuard() {
    // Ends an earlier guard first, so at most one time-out is running for the form.
    StopGuard();
    guard_ = StartCoroutine(Guard());
}

// Can be called with no guard running; it then just clears the busy state and refreshes the
// button.
void ClanEditWindow::StopGuard() {
    if (guard_) StopCoroutine(guard_);
    guard_ = Engine::RoutineHandle();
    SetBusy(false);
}

Engine::Routine ClanEditWindow::Guard() {
    SetBusy(true);
    co_await Engine::WaitForSecondsRealtime(kGuardSeconds);
    // The routine clears its own handle rather than calling StopGuard, which would try to stop the
    // coroutine that is still running.
    guard_ = Engine::RoutineHandle();
    busy_ = false;
    ClansMainWindow::ShowInfo("key_0646");
    ClansMainWindow::ShowHome();
}

void ClanEditWindow::OnApplicationPause(bool paused) {
    // The wait uses real time, so it is ended on a pause. The event subscriptions stay, and a
    // later reply is still handled.
    if (paused) StopGuard();
}

// Every reply ends the guard: a finished request must not be followed by a false time-out.
void ClanEditWindow::OnCreated() {
    created_.Disconnect();
    createFailed_.Disconnect();
    StopGuard();
    if (const auto clan = ClansController::CurrentClan()) (void)clan->Logo();
}

void ClanEditWindow::OnCreateFailed(int32_t code) {
    // Both subscriptions go together, whichever event came, because the events are shared and a
    // later request must not call this handler again.
    created_.Disconnect();
    createFailed_.Disconnect();
    StopGuard();
    if (code == kSilentFailure) return;
    // Only kNameTaken keeps its own text; other codes share the general failure text. A save
    // treats kSilentFailure like any other code, since only creation returns early for it.
    ClansMainWindow::ShowInfo(ClanErrorTexts::KeyFor(code == kNameTaken ? kNameTaken : ClanErrorTexts::kOwnFailure));
}

void ClanEditWindow::OnSaved() {
    saved_.Disconnect();
    saveFailed_.Disconnect();
    StopGuard();
    // A successful save goes home from here, while OnCreated leaves the current screen as it is.
    ClansMainWindow::ShowHome();
}

void ClanEditWindow::OnSaveFailed(int32_t code) {
    saved_.Disconnect();
    saveFailed_.Disconnect();
    StopGuard();
    ClansMainWindow::ShowInfo(ClanErrorTexts::KeyFor(code == kNameTaken ? kNameTaken : ClanErrorTexts::kOwnFailure));
}

std::string ClanEditWindow::Describe() const {
    return std::string(mode_ == OpenMode::create ? "create" : "edit") + " form: name \"" + working_.Name() + "\", " +
           Clan::TypeName(working_.Type()) + ", minimum " + std::to_string(working_.MinimumRank()) + " trophies" +
           (busy_ ? ", waiting for the server" : "");
}

bool ClanEditWindow::InvokeClick(std::string_view method) {
    // Maps a click's method name to its handler; an unknown name returns false and changes
    // nothing.
    if (method == "OnConfirmClick") OnConfirmClick();
    else if (method == "OnBackClick") OnBackClick();
    else if (method == "OnNextType") OnNextType();
    else if (method == "OnLogoClick") OnLogoClick();
    else if (method == "OnRegionClick") OnRegionClick();
    else if (method == "OnPreviousType") OnPreviousType();
    else if (method == "OnNextTrophies") OnNextTrophies();
    else if (method == "OnPreviousTrophies") OnPreviousTrophies();
    else return false;
    return true;
}

void ClanEditWindow::Register(Engine::ComponentRegistry& registry) {
    using W = ClanEditWindow;
    // The names given here are the keys for the object references, so renaming one means changing
    // the data that uses it.
    registry.Register<W>("ClanEditWindow")
        .Reference("regionButtonLabel", &W::regionButtonLabel)
        .Reference("sloganInput", &W::sloganInput)
        .Reference("nameInput", &W::nameInput)
        .Reference("typeLabel", &W::typeLabel)
        .Reference("trophiesLabel", &W::trophiesLabel)
        .Reference("createBtn", &W::createBtn)
        .Reference("saveBtn", &W::saveBtn);
}

}  // namespace Quillory::Clans
