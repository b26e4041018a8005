/*
 * Gives each friends request type a per-world instance that sends through FriendsTransport and
 * matches replies to waiting callbacks by request id. A derived class registers its events with
 * On, and its handlers can pass a reply to OnEvent, which calls HandleResponse and raises the
 * type's change event when that returns 0. Conclude holds the shared steps for such a
 * HandleResponse: find the callback, apply the sent payload, report the result. Callbacks wait in
 * pending_, which ClearPending by default empties without calling them.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "net/AuthorizationState.h"
#include "net/WebSocketCallback.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "social/friends/FriendsTransport.h"

namespace Quillory::Friends {

// The common base of the friends requests: one instance of T per world, the callbacks waiting for
// replies by request id (dropped on every authorisation), a change event per T.
template <class T>
class FriendsListService {
public:
    using ResultCallback = std::function<void(bool success, bool second)>;
    static constexpr uint32_t kNoSentPayload = 1401;

    struct ServiceStatics {
        std::unique_ptr<T> instance;
        Engine::Event<> changed;
    };

    static T& Instance() {
        auto& s = SS();
        if (!s.instance) {
            // The instance is stored before Construct runs, so a call to Instance() made while
            // handlers are being registered finds it instead of building a second one. Construct
            // is separate from the constructor because it calls the virtual RegisterCallbacks,
            // which reaches T's version only once T is fully built.
            s.instance = std::make_unique<T>();
            s.instance->Construct();
        }
        return *s.instance;
    }
    static T& Init() { return Instance(); }
    // Yields null until Instance() has built the service, and builds nothing itself.
    static T* Existing() {
        auto* s = Engine::World::Current().Find<ServiceStatics>();
        return s ? s->instance.get() : nullptr;
    }
    static Engine::Connection AddChanged(std::function<void()> h) { return SS().changed.Add(std::move(h)); }
    static void RaiseChanged() { SS().changed.Raise(); }

    virtual ~FriendsListService() = default;

    int32_t SendWithId(const std::string& event, const std::string& id, const std::string& key, ResultCallback callback) {
        // A return of -1 means the callback was dropped without being called, so the caller has to
        // handle that failure itself. Otherwise it waits under the returned id until Conclude or
        // ClearPending removes it.
        if (!FriendsTransport::Get().IsReady()) return -1;
        const int32_t reqId = Send(event, Engine::Json{{key, id}});
        if (reqId != -1) pending_[reqId] = std::move(callback);
        return reqId;
    }
    int32_t Send(const std::string& event, Engine::Json payload) {
        if (payload.is_null()) return -1;
        return FriendsTransport::Get().Send(event, std::move(payload));
    }
    virtual void ClearPending() { pending_.clear(); }
    virtual void OnDeauthorized() {}
    size_t PendingCount() const { return pending_.size(); }

    void OnEvent(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments& attachments) {
        // Listeners hear of a change only for 0; an error code or kNoSentPayload raises nothing.
        if (HandleResponse(reply, sent, attachments) == 0) RaiseChanged();
    }

    static void Subscribe(const std::string& topic) { FriendsTransport::Get().Subscribe(topic, Engine::Json::object()); }
    static void Unsubscribe(const std::string& topic) { FriendsTransport::Get().Unsubscribe(topic, Engine::Json::object()); }

protected:
    virtual void RegisterCallbacks() = 0;
    virtual uint32_t HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments& attachments) = 0;

    // Registers a handler for the world's run; the instance lives as long as the handler table.
    void On(std::string_view event, void (T::*handler)(const Engine::Json*, const SocketPayload&, const SocketAttachments&)) {
        T* self = static_cast<T*>(this);
        WebSocketCallbacks::AddCallback(std::string(event), WebSocketCallback([self, handler](const Engine::Json* d,
                                                                                              const SocketPayload& r,
                                                                                              const SocketAttachments& a) {
                                            (self->*handler)(d, r, a);
                                        }));
    }

    static uint32_t ErrorCode(const Engine::Json* reply) {
        // A missing reply, a missing field and a non-integer value all read as 0, meaning no
        // error.
        if (!reply || !reply->is_object()) return 0;
        const auto it = reply->find("err_code");
        return it != reply->end() && it->is_number_integer() ? it->template get<uint32_t>() : 0;
    }

    // The reply convention: the error code, the callback taken by "req_id", the change applied
    // only on success with a known sent payload, the callback told whether it was applied.
    uint32_t Conclude(const Engine::Json* reply, const SocketPayload& sent, const std::function<void(const Engine::Json&)>& apply) {
        const uint32_t code = ErrorCode(reply);
        ResultCallback callback;
        if (reply && reply->is_object()) {
            const auto it = reply->find("req_id");
            if (it != reply->end() && it->is_number_integer()) {
                const auto found = pending_.find(it->template get<int32_t>());
                if (found != pending_.end()) {
                    // Taken out of the map before it runs, so a callback that sends another
                    // request can change pending_ freely, and a repeated reply finds nothing to
                    // call.
                    callback = std::move(found->second);
                    pending_.erase(found);
                }
            }
        }
        // The change is read from the payload that was sent, not from the reply. With err_code 5
        // nothing is applied, the callback gets false and 5 is returned; with no error but no sent
        // object it also gets false, and the result is 1401.
        const bool applied = code == 0 && sent && sent->is_object();
        if (applied) apply(*sent);
        if (callback) callback(applied, false);
        if (code != 0) return code;
        return applied ? 0 : kNoSentPayload;
    }

    void Remember(int32_t reqId, ResultCallback callback) {
        if (reqId != -1 && callback) pending_[reqId] = std::move(callback);
    }

private:
    static ServiceStatics& SS() { return Engine::World::Current().Get<ServiceStatics>(); }

    void Construct() {
        authorized_ = AuthorizationState::Current().Authorized.Add([this] { ClearPending(); });
        deauthorized_ = AuthorizationState::Current().Deauthorized.Add([this] { OnDeauthorized(); });
        RegisterCallbacks();
    }

    std::unordered_map<int32_t, ResultCallback> pending_;
    Engine::Connection authorized_;
    Engine::Connection deauthorized_;
};

// Text of a JSON id: strings as they are, numbers written out; anything else is empty.
inline std::string IdText(const Engine::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return v.dump();
    return {};
}

}  // namespace Quillory::Friends
