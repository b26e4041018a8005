/*
 * Drives the lobby's ready and not-ready buttons, the chat and leave actions and the label
 * counting games played together. Squad updates run Refresh, which sets the label and picks the
 * button from the player's own status. A press sends the new state, swaps the buttons at once and
 * starts a cooldown that Update counts down.
 */
#include "social/party/SquadControlPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/localisation/Localization.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadChatPanel.h"
#include "social/party/SquadController.h"

namespace Quillory::Party {

namespace {
void SetActive(const Engine::Ref<Gui::Button>& button, bool on) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(on);
}
}  // namespace

void SquadControlPanel::OnEnable() {
    // Brings the label up to date; the button it picks is replaced by the ShowReady(false) below.
    Refresh();
    squadUpdated_ = SquadController::OnLobbyUpdated().Add([this] { Refresh(); });
    languageChanged_ = Localisation::Localization::AddLanguageChangedHandler([this] { UpdateGamesLabel(); });
    // Until the next squad update the panel offers ready, whatever the status.
    ShowReady(false);
}

void SquadControlPanel::OnDisable() {
    squadUpdated_.Disconnect();
    languageChanged_.Disconnect();
}

void SquadControlPanel::Update() {
    // Zero means no cooldown is running, so the buttons are enabled once per cooldown and not
    // every frame.
    if (cooldown_ <= 0.0f) return;
    // Unscaled time keeps the countdown independent of the game's time scale. With 0.05 s left and
    // a 0.1 s frame it reaches -0.05, is reset to 0 and the buttons work again.
    cooldown_ -= Engine::Time::unscaledDeltaTime();
    if (cooldown_ <= 0.0f) {
        cooldown_ = 0.0f;
        SetButtonsEnabled(true);
    }
}

void SquadControlPanel::UpdateGamesLabel() {
    if (auto* label = gamesInTeamCountLabel.Get())
        label->SetText(Localisation::Localization::Format("key_0789", std::to_string(SquadController::GamesTogether())));
}

void SquadControlPanel::Refresh() {
    // Outside a squad the label and buttons keep their last state.
    if (!SquadController::IsInSquad()) return;
    UpdateGamesLabel();
    ShowReady(SquadController::Current().GetMember(MyPlayerInfo::PlayerId()) == SquadMemberStatus::Ready);
}

// Shows exactly one of the two buttons, the one that leads to the opposite state.
void SquadControlPanel::ShowReady(bool ready) {
    SetActive(btnReady, !ready);
    SetActive(btnNotReady, ready);
}

void SquadControlPanel::SetButtonsEnabled(bool on) {
    // Both are switched because a press swaps which one is visible; otherwise the newly shown
    // button could be pressed during the cooldown.
    for (const auto* button : {&btnReady, &btnNotReady}) {
        if (auto* b = button->Get()) b->SetIsEnabled(on);
    }
}

void SquadControlPanel::StartCooldown() {
    SetButtonsEnabled(false);
    cooldown_ = kCooldownSeconds;
}

void SquadControlPanel::SquadReady() {
    SquadController::SendReadyState(SquadMemberStatus::Ready);
    // Shown without waiting for an answer; the next squad update sets the button again from the
    // status the squad holds.
    ShowReady(true);
    StartCooldown();
}

void SquadControlPanel::SquadNotReady() {
    SquadController::SendReadyState(SquadMemberStatus::InLobby);
    ShowReady(false);
    StartCooldown();
}

void SquadControlPanel::ShowChat() {
    if (auto* panel = squadChatPanel.Get()) panel->SetVisible(true);
}

void SquadControlPanel::SquadLeave() { SquadController::LeaveCurrent(); }

void SquadControlPanel::SetButtonsVisible(bool visible) {
    if (auto* container = squadButtonsContainer.Get()) container->SetActive(visible);
    // Hiding the buttons also closes the chat, but showing them again does not reopen it.
    if (!visible) {
        if (auto* panel = squadChatPanel.Get()) panel->SetVisible(false);
    }
}

bool SquadControlPanel::InvokeClick(std::string_view method) {
    if (method == "SquadReady") SquadReady();
    else if (method == "SquadNotReady") SquadNotReady();
    else if (method == "ShowChat") ShowChat();
    else if (method == "SquadLeave") SquadLeave();
    else return false;
    return true;
}

void SquadControlPanel::Register(Engine::ComponentRegistry& registry) {
    using P = SquadControlPanel;
    registry.Register<P>("SquadControlPanel")
        .Reference("btnReady", &P::btnReady)
        .Reference("btnNotReady", &P::btnNotReady)
        .Reference("btnMode", &P::btnMode)
        .Reference("btnLeave", &P::btnLeave)
        .Reference("squadChatPanel", &P::squadChatPanel)
        .Reference("squadButtonsContainer", &P::squadButtonsContainer)
        .Reference("gamesInTeamCountLabel", &P::gamesInTeamCountLabel);
}

}  // namespace Quillory::Party
