#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "social/friends/FriendRowInfo.h"
#include "social/friends/SentInvite.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Friends {

// One row of a friends window tab: a caption, a friend, an invitation or a suggestion. Its action
// button does what the row's kind asks (a friend's actions panel, accept an invitation, invite a
// suggested player).
class FriendWrapGridItem : public Engine::Behaviour, public Gui::ClickTarget {
public:
    enum class Kind { Friend, Invitation, Suggestion, Leaderboard };
    static constexpr const char* kTemplate = "UI/Friends/FriendItem";
    // The friend's actions panel opens beside the row, towards the window's middle.
    static constexpr float kContextPanelOffsetX = -465.0f;
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> text;
    Engine::Ref<Gui::Label> NickNameLabel;
    Engine::Ref<Gui::Label> TrophiesCount;
    Engine::Ref<Gui::Label> onlineStatus;
    Engine::Ref<Gui::Label> placeLabel;
    Engine::Ref<Engine::GameObject> actionButton;
    Engine::Ref<Engine::GameObject> rejectInviteButton;
    // A suggested player's invitation state: sent, or rejected (until the rejection is forgotten).
    Engine::Ref<Engine::GameObject> sendedObj;
    Engine::Ref<Engine::GameObject> rejectedObj;
    // An online friend's invitation to the party; enabled while the party may invite.
    Engine::Ref<Gui::Button> inviteButton;

    void SetContent(const FriendRowInfo& row, Kind kind, const std::string& note);
    std::string Describe() const;
    const FriendRowInfo& Row() const { return row_; }
    void OnActionClick();
    void OnRejectClick();
    // A friend's actions: remove (after a confirmation) and the profile; the own row only says so.
    void ShowContextPanel();
    void OnInviteClick();
    bool InvokeClick(std::string_view method) override;
    void OnDestroy() override;

private:
    void RefreshInvite();
    void ShowSentState(SentStatus status);
    // Accepting or rejecting an invitation from the actions panel: only while connected, and an
    // accept only while the list has room; the answer travels in a friend-action batch.
    static void AnswerInvitation(const std::string& id, bool accept);
    void AnswerFromRow(const std::string& id, bool accept);
    void SetAnswerButtons(bool on);
    Engine::Connection squadUpdated_;
    FriendRowInfo row_;
    Kind kind_ = Kind::Friend;
    std::string note_;
    SentStatus sentStatus_ = SentStatus::None;
};

}  // namespace Quillory::Friends
