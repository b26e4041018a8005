/*
 * Sends friend requests by typed id and keeps two labels current. A click arrives by name through
 * InvokeClick and ends in FriendsController::SendInvite. The labels are drawn on enable and again
 * on an invitation or language change, through connections held from OnEnable until OnDisable.
 */
#include "social/friends/InviteFriendsTabView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/FriendsController.h"
#include "social/friends/IncomingFriendInvites.h"

namespace Quillory::Friends {

namespace {
// An id pasted or typed with spaces around it still names the player.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, since substr starting at npos would throw.
    if (first == std::string::npos) return std::string();
    // For "  ab12 \n" the first kept character is at 2 and the last at 5, so 5 - 2 + 1 = 4
    // characters are taken.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void InviteFriendsTabView::OnAddFriendClick() {
    auto* field = playerIdToAddInput.Get();
    if (!field) return;
    const std::string id = Trimmed(field->value());
    // Asking oneself has no answer worth waiting for.
    if (!id.empty() && id != MyPlayerInfo::PlayerId()) FriendsController::SendInvite(id, SuggestionOrigin::None, nullptr);
    field->SetValue(std::string());
}

void InviteFriendsTabView::RefreshLabels() {
    if (auto* label = myIdLabel.Get()) label->SetText(Localisation::Localization::Format("key_0604", MyPlayerInfo::PlayerId()));
    if (auto* label = inviteCountLabel.Get()) {
        // Existing() may give null, which counts as no invitations and leaves the label blank.
        const auto* incoming = IncomingFriendInvites::Existing();
        const size_t count = incoming ? incoming->Invites.size() : 0;
        label->SetText(count > 0 ? "Invites: " + std::to_string(count) : std::string());
    }
}

void InviteFriendsTabView::OnEnable() {
    // Drawn at once, because changes made while the tab was disabled reached no handler.
    RefreshLabels();
    // The handler holds a Ref instead of this, so a call that comes after the component has gone
    // does nothing.
    auto refresh = [ref = Engine::Ref<InviteFriendsTabView>(this)] {
        if (auto* self = ref.Get()) self->RefreshLabels();
    };
    connections_.push_back(IncomingFriendInvites::AddChanged(refresh));
    connections_.push_back(Localisation::Localization::AddLanguageChangedHandler(refresh));
}

void InviteFriendsTabView::OnDisable() { connections_.clear(); }

bool InviteFriendsTabView::InvokeClick(std::string_view method) {
    if (method != "OnAddFriendClick") return false;
    OnAddFriendClick();
    return true;
}

void InviteFriendsTabView::Register(Engine::ComponentRegistry& registry) {
    using V = InviteFriendsTabView;
    registry.Register<V>("InviteFriendsTabView")
        .Reference("playerIdToAddInput", &V::playerIdToAddInput)
        .Reference("myIdLabel", &V::myIdLabel)
        .Reference("inviteCountLabel", &V::inviteCountLabel);
}

}  // namespace Quillory::Friends
