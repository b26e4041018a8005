/*
 * Answers a client's requests inside the Submit call itself: the matching reply is built, stamped
 * with the last reported time and handled by the client before Submit returns, so the client's
 * callbacks run on the caller's stack. A join makes a new room_ with the local player in it, and
 * inRoom_ then decides whether property changes and events are taken or dropped. An event comes
 * back when its audience includes the local actor; a call to the plugin is decoded and given to
 * the client's offline handler.
 */
#include "platform/realtime/OfflineBackend.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RemoteCall.h"

namespace Realtime {

void OfflineBackend::Answer(RealtimeMessage msg) {
    msg.sentAt = now_;
    client_.DispatchNow(std::move(msg));
}

void OfflineBackend::Submit(RealtimeMessage&& msg) {
    switch (msg.kind) {
        case MessageKind::Connect: Answer(RealtimeMessage::Of(MessageKind::ConnectAnswer)); return;
        case MessageKind::Join: {
            // Any join succeeds at once: a fresh room with the local player as its owner.
            room_ = RealtimeRoom{};
            // A request without a name, as JoinRandomRoom sends, still gets a room name.
            room_.name = msg.roomName.empty() ? "offline room" : msg.roomName;
            room_.options = msg.options;
            room_.properties = msg.options.properties;
            RealtimePlayer me;
            me.actorNumber = kLocalActor;
            me.nickName = msg.nickName;
            me.userId = msg.userId;
            me.properties = msg.properties;
            room_.players[kLocalActor] = me;
            room_.ownerActor = kLocalActor;
            inRoom_ = true;
            RealtimeMessage answer;
            answer.kind = MessageKind::JoinAnswer;
            answer.joinMode = msg.joinMode;
            answer.roomName = room_.name;
            answer.room = room_;
            answer.actor = kLocalActor;
            answer.created = true;
            Answer(std::move(answer));
            return;
        }
        case MessageKind::Leave:
            // Cleared before the answer: a leftRoom handler may join again inside Answer, and
            // clearing afterwards would undo the flag which that join has set.
            inRoom_ = false;
            Answer(RealtimeMessage::Of(MessageKind::LeftRoom));
            return;
        case MessageKind::Disconnect: inRoom_ = false; return;
        case MessageKind::SetProperties: {
            if (!inRoom_) return;
            RealtimeMessage answer;
            answer.kind = MessageKind::PropertiesChanged;
            answer.sender = kLocalActor;
            answer.actor = msg.actor;
            answer.properties = std::move(msg.properties);
            Answer(std::move(answer));
            return;
        }
        case MessageKind::Event: {
            if (!inRoom_) return;
            // Others does not count as self, so an event for Others ends at the toSelf check
            // below. An Actors list of {1, 4} does reach the local actor.
            bool toSelf = msg.audience == Audience::All || msg.audience == Audience::RoomOwner ||
                          (msg.audience == Audience::Actors &&
                           std::find(msg.actors.begin(), msg.actors.end(), kLocalActor) != msg.actors.end());
            if (msg.audience == Audience::Plugin) {
                if (msg.code != EventCode::Call) return;
                std::string error;
                auto call = RemoteCall::Decode(msg.content, error);
                if (call) {
                    client_.RunOfflinePlugin(*call);
                } else {
                    Engine::Debug::LogError("[Realtime] malformed offline call to the plugin dropped: " + error);
                }
                return;
            }
            if (!toSelf) return;  // nobody else is here
            msg.sender = kLocalActor;
            Answer(std::move(msg));
            return;
        }
        default: return;
    }
}

}  // namespace Realtime
