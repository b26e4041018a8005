/*
 * Shows one chat line by turning on at most one of its five views, chosen by the kind of message
 * and by who sent it. UpdateContent is called again whenever the item gets other content, so it
 * first hides every view. Update then waits until the line is really on screen and tells the store
 * once that it was read. The flag marked_ links the two: UpdateContent sets it from the message
 * and Update closes it.
 */
#include "social/chat/ClanMessageItem.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ClanLocalStore.h"
#include "social/chat/ClanTextMessage.h"
#include "social/clans/ClansMainWindow.h"

namespace Quillory::Chat {

namespace {
// An unset reference is accepted and ignored, so an item may lack some of the views.
template <class V>
void Hide(const Engine::Ref<V>& view) {
    if (auto* v = view.Get()) v->gameObject()->SetActive(false);
}
template <class V>
bool Shown(const Engine::Ref<V>& view) {
    return view && view->gameObject()->activeSelf();
}
std::string TextOf(const Engine::Ref<Gui::Label>& label) { return label ? label->text() : std::string(); }
}  // namespace

void ClanMessageItem::UpdateContent(const std::shared_ptr<ClanChatMessage>& message) {
    // Stored even when null: Update tests it and then does nothing for an empty item.
    message_ = message;
    Hide(simpleMessageMine);
    Hide(simpleMessageOther);
    Hide(leaveKickMessage);
    Hide(joinedRoleChangedMessage);
    Hide(requestMessage);
    if (!message) return;
    if (auto service = std::dynamic_pointer_cast<ClanServiceMessage>(message)) {
        // Stays unset for an action of None, so the line shows nothing.
        Engine::Ref<ClanServiceMessageElementView> element;
        switch (service->Action) {
            case ClanServiceAction::JoinedClan:
            case ClanServiceAction::BecomeAdmin:
            case ClanServiceAction::BecomeMember:
            case ClanServiceAction::BecomeLeader: element = joinedRoleChangedMessage; break;
            case ClanServiceAction::LeftClan:
            case ClanServiceAction::BanishedFromClan: element = leaveKickMessage; break;
            case ClanServiceAction::RequestToJoin: element = requestMessage; break;
            case ClanServiceAction::None: break;
        }
        if (auto* view = element.Get()) view->Show(service);
    } else {
        // A message without a sender counts as someone else's.
        const bool mine = message->SenderID && *message->SenderID == MyPlayerInfo::PlayerId();
        if (auto* view = (mine ? simpleMessageMine : simpleMessageOther).Get()) view->Show(*message);
    }
    // A message already read starts out marked, so Update never reports it. Without a widget the
    // flag keeps its old value, which does no harm because Update also stops there.
    if (widget) marked_ = message->HasRead;
}

void ClanMessageItem::Update() {
    if (marked_ || !message_ || !Clans::ClansMainWindow::IsOpen()) return;
    const auto* w = widget.Get();
    // An item that exists but is hidden must not count as read, so the check repeats on later
    // updates until the widget is active.
    if (!w || !w->gameObject()->activeInHierarchy()) return;
    // Set before the call, so the store hears of this content once rather than on each update.
    marked_ = true;
    ClanLocalStore::Instance().MarkRead(*message_);
}

std::string ClanMessageItem::Describe() const {
    // At most one view is on after UpdateContent, so the first active one found describes the
    // line.
    for (const auto* view : {&simpleMessageMine, &simpleMessageOther}) {
        if (Shown(*view)) {
            const auto& v = **view;
            return TextOf(v.nameLabel) + " (" + TextOf(v.roleLabel) + ", " + TextOf(v.timeLabel) + "): " +
                   TextOf(v.messageLabel);
        }
    }
    for (const auto* view : {&leaveKickMessage, &joinedRoleChangedMessage, &requestMessage}) {
        if (Shown(*view)) {
            const auto& v = **view;
            // The loop runs over the members' addresses, so comparing pointers tells the request
            // view from the two notice views.
            return std::string(view == &requestMessage ? "request: " : "notice: ") + TextOf(v.messageLabel) + " (" +
                   TextOf(v.timeLabel) + ")";
        }
    }
    return "nothing shown";
}

void ClanMessageItem::Register(Engine::ComponentRegistry& registry) {
    using I = ClanMessageItem;
    registry.Register<I>("ClanMessageItem")
        .Reference("simpleMessageMine", &I::simpleMessageMine)
        .Reference("simpleMessageOther", &I::simpleMessageOther)
        .Reference("leaveKickMessage", &I::leaveKickMessage)
        .Reference("joinedRoleChangedMessage", &I::joinedRoleChangedMessage)
        .Reference("requestMessage", &I::requestMessage)
        .Reference("widget", &I::widget);
}

}  // namespace Quillory::Chat
