/*
 * Shows a clan event in its labels and passes the clicks on the line to the clan's join requests.
 * Show stores the message, and the click handlers act on that stored message, so they do nothing
 * until a message has been shown. InvokeClick leads from a method's name to its handler.
 */
#include "social/chat/ClanServiceMessageElementView.h"

#include "core/time/HollTime.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "social/chat/ClanTextMessageElementView.h"
#include "social/clans/ClanJoinRequests.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansService.h"

namespace Quillory::Chat {

namespace {
// Skips a reference that leads to no label, so an element without nameLabel can still be shown.
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
}  // namespace

void ClanServiceMessageElementView::Show(const std::shared_ptr<ClanServiceMessage>& message) {
    message_ = message;
    gameObject()->SetActive(true);
    // With null the labels keep their texts, while message_ is already empty, so clicks have no
    // effect.
    if (!message) return;
    Put(messageLabel, message->DisplayText());
    // The age is worked out here only; it does not advance until Show is called again.
    Put(timeLabel, ClanTextMessageElementView::AgeText(message->TimeStamp, Core::HollTime::UnixNowSeconds()));
    Put(nameLabel, message->TargetDisplayName());
}

void ClanServiceMessageElementView::U_Clicked() {
    // Only a join request opens a profile, that of its target, the player who asks to join.
    if (!message_ || message_->Action != ClanServiceAction::RequestToJoin || !message_->TargetID) return;
    PlayerProfile::OtherPlayerProfileWindow::Show(*message_->TargetID, std::string());
}

void ClanServiceMessageElementView::U_AcceptClicked() {
    if (!message_ || !message_->TargetID) return;
    Clans::ClansService::Instance().JoinRequests().Accept(*message_->TargetID, Clans::ClansController::CurrentClan());
}

void ClanServiceMessageElementView::U_DeclineClicked() {
    if (!message_ || !message_->TargetID) return;
    Clans::ClansService::Instance().JoinRequests().Reject(*message_->TargetID);
}

// True means that the name is known, even if the handler then found nothing to act on.
bool ClanServiceMessageElementView::InvokeClick(std::string_view method) {
    if (method == "U_Clicked") U_Clicked();
    else if (method == "U_AcceptClicked") U_AcceptClicked();
    else if (method == "U_DeclineClicked") U_DeclineClicked();
    else return false;
    return true;
}

void ClanServiceMessageElementView::Register(Engine::ComponentRegistry& registry) {
    using V = ClanServiceMessageElementView;
    registry.Register<V>("ClanServiceMessageElementView")
        .Reference("nameLabel", &V::nameLabel)
        .Reference("timeLabel", &V::timeLabel)
        .Reference("messageLabel", &V::messageLabel);
}

}  // namespace Quillory::Chat
