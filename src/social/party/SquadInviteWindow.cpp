/*
 * Shows one squad invitation at a time and takes it away once it is answered or its time runs out.
 * Show stores the ids, fills the labels and starts the countdown that Update runs down; accepting,
 * cancelling and running out each end in Hide. While an invitation stands, Fill runs again on
 * player info updates. A set waitLeft_ is what marks an invitation as waiting.
 */
#include "social/party/SquadInviteWindow.h"

#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "progress/player/MyPlayerInfo.h"
#include "social/party/ISquadPlayerPresence.h"
#include "social/party/SquadController.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Party {

namespace {
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
std::string TextOf(const Engine::Ref<Gui::Label>& label) { return label ? label->text() : std::string(); }
}  // namespace

void SquadInviteWindow::Show(const std::string& inviterId, const std::string& squadId) {
    // Hide has to come before the assignments: it clears squadId_ and drops the previous
    // invitation's subscription, so run later it would wipe the new id.
    Hide();
    inviterId_ = inviterId;
    squadId_ = squadId;
    Fill();
    // The inviter's record may still be on its way: the fields fill in when it comes.
    if (Lobby::PlayersInfoService::Exists()) infoUpdated_ = Lobby::PlayersInfoService::InfoUpdated().Add([this] { Fill(); });
    Engine::Debug::LogError("Squad Invite stats filled");
    gameObject()->SetActive(true);
    Engine::Debug::LogError("Squad Invite start waiting");
    const auto* controller = SquadController::Instance();
    waitLeft_ = controller ? controller->timeToResponseToInvite : SquadController::kDefaultTimeToResponseToInvite;
}

// Without the service or a record for the inviter, the labels keep their present text until a
// later info update calls this again.
void SquadInviteWindow::Fill() {
    if (!Lobby::PlayersInfoService::Exists()) return;
    const auto& infos = Lobby::PlayersInfoService::Instance().FriendInfos;
    const auto it = infos.find(inviterId_);
    const auto* info = it != infos.end() ? it->second.get() : nullptr;
    if (!info) return;
    // The nickname is the inviter's writing: its mark-up goes.
    Put(playerNameLabel, NicknameText::StripMarkup(info->Nick.value_or(std::string())));
    Put(trophiesCountLabel, std::to_string(info->TrophiesCount()));
    Put(playerStatusLabel, ISquadPlayerPresence::Current().StatusText(inviterId_));
    if (auto* avatar = playerAvatarTexture.Get()) {
        const std::string texture = Player::MyPlayerInfo::AvatarTexture(info->AvatarIndex);
        avatar->SetMainTexture(texture.empty() ? nullptr : std::make_shared<const Gui::Texture>(Gui::Texture{texture, 0, 0}));
    }
}

// Counts unscaled time, so the wait does not depend on the game's time scale; with 0.01 left, a
// frame of 0.016 takes it below zero and hides the window.
void SquadInviteWindow::Update() {
    if (!waitLeft_) return;
    *waitLeft_ -= Engine::Time::unscaledDeltaTime();
    if (*waitLeft_ <= 0.0f) Hide();
}

void SquadInviteWindow::Hide() {
    // Show calls Hide even when no invitation stands, so the log line depends on a running wait.
    if (waitLeft_) Engine::Debug::LogError("Squad Invite stop waiting");
    squadId_.clear();
    waitLeft_.reset();
    infoUpdated_.Disconnect();
    gameObject()->SetActive(false);
}

void SquadInviteWindow::U_Accept() {
    // Copied because Hide clears squadId_; an empty id means no invitation stands, and the click
    // then joins nothing.
    const std::string id = squadId_;
    if (id.empty()) return;
    SquadController::JoinIfNotInSquad(id);
    Hide();
    SquadController::CloseWindowsForNewSquad();
}

std::string SquadInviteWindow::Describe() const {
    const auto* avatar = playerAvatarTexture.Get();
    const std::string picture = avatar && avatar->mainTexture() ? avatar->mainTexture()->name : std::string("none");
    return "invitation to squad " + squadId_ + " from " + TextOf(playerNameLabel) + " (" + TextOf(trophiesCountLabel) +
           " trophies, " + TextOf(playerStatusLabel) + ", avatar " + picture + ")";
}

// True means the name was recognised, even if U_Accept found no invitation to accept.
bool SquadInviteWindow::InvokeClick(std::string_view method) {
    if (method == "U_Accept") U_Accept();
    else if (method == "U_Cancel") U_Cancel();
    else return false;
    return true;
}

// The handler captures this, so it must not outlive the window.
void SquadInviteWindow::OnDestroy() { infoUpdated_.Disconnect(); }

void SquadInviteWindow::Register(Engine::ComponentRegistry& registry) {
    using W = SquadInviteWindow;
    registry.Register<W>("SquadInviteWindow")
        .Reference("playerNameLabel", &W::playerNameLabel)
        .Reference("trophiesCountLabel", &W::trophiesCountLabel)
        .Reference("playerStatusLabel", &W::playerStatusLabel)
        .Reference("playerAvatarTexture", &W::playerAvatarTexture);
}

}  // namespace Quillory::Party
