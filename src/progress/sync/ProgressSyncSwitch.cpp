/*
 * Tracks whether progress may be synchronised by commands, from the server's "progress_status"
 * answers. S() wires the sign-in events and the socket callback on first use in a world; signing
 * in then clears the state and asks again, and signing out only clears it. A reply or ForceOff()
 * writes the shared Statics, and Announce() turns the new state into SwitchedOn or SwitchedOff.
 * Listeners hear of changes only, so a repeated answer raises nothing.
 */
#include "progress/sync/ProgressSyncSwitch.h"

#include "net/AuthorizationState.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/SelfClearedProgress.h"

namespace Quillory {

namespace {

// Accepts the value as a boolean, a number or text, so true and "1" both read as 1. Null, arrays
// and objects give nullopt.
std::optional<int32_t> ToInt32(const Engine::Json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_number_integer()) return Engine::IntegerOf<int32_t>(v);
    if (v.is_number_float()) return Engine::RoundToInteger<int32_t>(v.get<double>());
    if (v.is_string()) return Engine::ParseIntegerAnyStyle<int32_t>(v.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace

ProgressSyncSwitch::Statics& ProgressSyncSwitch::S() {
    auto& s = Engine::World::Current().Statics<ProgressSyncSwitch>();
    if (!s.initialized) {
        // Set before the wiring below, because RequestStatus() calls Reset(), which comes back
        // into S(); with the flag still false that would subscribe again without end.
        s.initialized = true;
        auto& auth = AuthorizationState::Current();
        auth.Authorized.Add([] { RequestStatus(); }).Detach();
        auth.Deauthorized.Add([] { Reset(); }).Detach();
        WebSocketCallbacks::AddCallback(
            "progress_status",
            WebSocketCallback([](const Engine::Json* d, const SocketPayload&, const SocketAttachments&) { OnStatusReply(d); }));
        // A sign-in that happened before the subscription raises no event here, so its status is
        // requested directly.
        if (auth.IsAuthorized()) RequestStatus();
    }
    return s;
}

void ProgressSyncSwitch::EnsureInitialized() { (void)S(); }
std::optional<bool> ProgressSyncSwitch::SyncOff() { return S().syncOff; }
bool ProgressSyncSwitch::ReplaceRequested() { return S().replaceRequested; }
std::optional<int32_t> ProgressSyncSwitch::Status() { return S().status; }
bool ProgressSyncSwitch::Answered() { return S().answered; }
Engine::Event<>& ProgressSyncSwitch::SwitchedOn() { return S().SwitchedOn; }
Engine::Event<>& ProgressSyncSwitch::SwitchedOff() { return S().SwitchedOff; }

void ProgressSyncSwitch::Reset() {
    auto& s = S();
    s.syncOff.reset();
    s.replaceRequested = false;
    s.status.reset();
    s.answered = false;
}

void ProgressSyncSwitch::RequestStatus() {
    Reset();
    if (auto* socket = WebSocketManager::Instance()) socket->SendEmpty("progress_status");
}

void ProgressSyncSwitch::OnStatusReply(const Engine::Json* message) {
    if (!message || !message->is_object() || message->contains("err_code")) return;
    auto& s = S();
    s.answered = true;
    // Empty after a status request, since RequestStatus() resets the state first; the first usable
    // answer is therefore announced even if it matches the one before the request.
    const std::optional<bool> previous = s.syncOff;
    if (message->contains("enabled")) {
        const auto v = ToInt32(message->at("enabled"));
        if (!v) {
            Engine::Debug::LogError("[ProgressSyncSwitch] \"enabled\" is not an integer: " +
                                    message->at("enabled").dump(-1, ' ', false, Engine::Json::error_handler_t::replace));
            return;
        }
        // Zero alone means off. With 2, syncOff is false, replaceRequested is true and status is
        // 2; moving from 1 to 2 without a reset keeps syncOff false and raises no event.
        s.syncOff = *v == 0;
        s.replaceRequested = *v == 2;
        s.status = *v;
    }
    if (s.status && *s.status == 1) SelfClearedProgress::Remove(MyPlayerInfo::PlayerId());
    if (previous && previous == s.syncOff) return;
    Announce();
}

void ProgressSyncSwitch::ForceOff() {
    auto& s = S();
    const std::optional<bool> previous = s.syncOff;
    s.syncOff = true;
    s.replaceRequested = false;
    s.status = 0;
    if (previous && *previous) return;
    Announce();
}

void ProgressSyncSwitch::Announce() {
    auto& s = S();
    // A reply without "enabled" can leave the state unset, and then neither event is raised.
    if (!s.syncOff) return;
    if (*s.syncOff) {
        if (s.SwitchedOff.HasHandlers()) s.SwitchedOff.Raise();
    } else if (s.SwitchedOn.HasHandlers()) {
        s.SwitchedOn.Raise();
    }
}

}  // namespace Quillory
