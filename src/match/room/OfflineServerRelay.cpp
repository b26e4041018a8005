/*
 * Answers plugin calls locally while the client is offline. Begin hooks the client's outgoing
 * calls, and OnRpcSending sorts each one: the relay's own sends pass, battle royale modes hand a
 * fixed set of codes to the linked handler, and other modes have only pickable calls answered.
 * Answers go out through SendToAll, which re-enters the same hook, so ownSends_ records what is
 * under way to keep the relay from answering itself.
 */
#include "match/room/OfflineServerRelay.h"

#include <cmath>
#include <string>

#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/Debug.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

using Realtime::RealtimeArgs;
using Realtime::RealtimeList;
using Realtime::RealtimeTarget;
using Realtime::ValueType;

namespace {
// A NaN or infinite coordinate would pass the type check, so the value needs a test of its own.
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Only these codes reach the battle royale handler; a new call meant for it must be added here or
// it is dropped silently.
constexpr bool HandedToPluginMode(uint8_t code) {
    switch (static_cast<RealtimeRpcCode>(code)) {
        case RealtimeRpcCode::ThrowPickableRPC:
        case RealtimeRpcCode::CollectPickableRPC:
        case RealtimeRpcCode::PickableGeneratorInfoRPC:
        case RealtimeRpcCode::PlayerIsReadyToStartRPC:
        case RealtimeRpcCode::RespawnRPC:
        case RealtimeRpcCode::SetUpViewIDRPC:
        case RealtimeRpcCode::CreateBotRPC:
        case RealtimeRpcCode::KillPlayerRPC:
        case RealtimeRpcCode::DataFromPlugin: return true;
        default: return false;
    }
}
}  // namespace

OfflineServerRelay::OfflineServerRelay(Realtime::RealtimeClient& client, Links links)
    : client_(client), links_(std::move(links)) {}

OfflineServerRelay::~OfflineServerRelay() { Stop(); }

void OfflineServerRelay::Begin() {
    // The token doubles as the running mark. A second Begin without this test would add the hook
    // twice and answer each call twice.
    if (token_ != 0) return;
    token_ = client_.outgoingCall.Add(this, &OfflineServerRelay::OnRpcSending).Detach();
    // Calls to the plugin are answered from the outgoing-call hook, which sees them all.
    client_.SetOfflinePlugin([](uint8_t, const RealtimeArgs&) {});
}

void OfflineServerRelay::Stop() {
    if (token_ == 0) return;
    client_.outgoingCall.Remove(token_);
    client_.SetOfflinePlugin({});
    token_ = 0;
}

void OfflineServerRelay::SendToAll(Realtime::RealtimeView& view, uint8_t code, RealtimeTarget, int32_t,
                                   RealtimeList args) {
    // Pushed before sending, because the hook fires inside SendCall and must already find the
    // entry. The arguments are copied here since the call takes them over by move.
    ownSends_.push_back(OwnSend{view.ViewID(), code, args, false});
    const size_t depth = ownSends_.size();
    view.SendCall(code, RealtimeTarget::All, std::move(args));
    // Cuts back to the depth before this send, so nested sends made by handlers leave the outer
    // entries in place.
    ownSends_.resize(depth - 1);
}

void OfflineServerRelay::OnRpcSending(Realtime::RealtimeView& view, uint8_t code, RealtimeTarget target, int32_t,
                                      const RealtimeList& args) {
    // The hook runs after local delivery, so calls sent by the handlers come first: only the
    // innermost own send's own call matches it.
    if (!ownSends_.empty()) {
        OwnSend& own = ownSends_.back();
        // Each entry excuses one call only. If a handler sends an identical call after the entry
        // was seen, it is treated as a normal call and relayed.
        if (!own.seen && own.viewId == view.ViewID() && own.code == code && own.args == args) {
            own.seen = true;
            return;
        }
    }
    const GameMode mode = links_.currentMode ? links_.currentMode() : GameMode::None;
    if (!IsBattleRoyaleFamily(mode)) {
        if (target == RealtimeTarget::Plugin) RelayPickable(view, code, args);
        return;
    }
    // Answers delivered here only (the counterpart's own) never go back to it.
    if (target == RealtimeTarget::LocalOnly || !HandedToPluginMode(code)) return;
    if (!links_.handleCallToPlugin) return;
    // The handler gets the local actor as sender, since offline every call starts on this client.
    Realtime::MessageInfo info;
    info.sender = client_.LocalActor();
    info.viewId = view.ViewID();
    links_.handleCallToPlugin(code, RealtimeArgs(args, info));
}

void OfflineServerRelay::RelayPickable(Realtime::RealtimeView& view, uint8_t code, const RealtimeList& list) {
    const RealtimeArgs args(list);
    if (code == Code(RealtimeRpcCode::CollectPickableRPC)) {
        if (!args.StartsWith({ValueType::Int32, ValueType::String})) {
            Engine::Debug::LogError("[OfflineServerRelay] CollectPickableRPC: wrong parameters");
            return;
        }
        // Only the two checked values are passed on; extra arguments are cut off.
        SendToAll(view, code, RealtimeTarget::All, -1, {list[0], list[1]});
        return;
    }
    if (code != Code(RealtimeRpcCode::ThrowPickableRPC)) return;
    // The plugin spawns nothing at a point that is no point.
    if (!args.StartsWith({ValueType::Int32, ValueType::Vector3}) || !Finite(args.Vector3(1))) {
        Engine::Debug::LogError("[OfflineServerRelay] ThrowPickableRPC: wrong parameters");
        return;
    }
    // Counted up before use, so the first pickable gets id 1. Rejected throws return earlier and
    // use up no id.
    const int32_t id = ++pickableId_;
    const int32_t type = args.Int32(0);
    const glm::vec3 position = args.Vector3(1);
    if (links_.currentMode && links_.currentMode() == GameMode::FirstStepsTutorial) {
        if (links_.createPickableLocally) links_.createPickableLocally(id, type, position, position);
        return;
    }
    // The answer reuses the request's code with the new id in front: a first throw of {3, p} goes
    // out as {1, 3, p}.
    SendToAll(view, code, RealtimeTarget::All, -1, {id, type, position});
}

}  // namespace Quillory::Match
