/*
 * Tracks whether the server's clan feature is on. CheckError listens to the replies of many clan
 * events and, on one of two error codes, switches the status to unavailable with a waiting time.
 * Tick runs every frame and, once that time has passed, sends a status request whose reply goes to
 * OnStatusReply. Both paths end in SetStatus, which keeps status, interval and next time
 * consistent and raises the events.
 */
#include "social/clans/ClanStatusPoller.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Services.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/ClansController.h"
#include "social/clans/IClanSocket.h"
#include "social/clans/IClansWindow.h"

namespace Quillory::Clans {

namespace {
using SE = ServerEvents;
// GetClanStatus is absent because its reply has a handler of its own. The array size must follow
// the list: too small does not compile, too large leaves empty names that the constructor would
// register as well.
constexpr std::array<std::string_view, 17> kCheckedEvents{
    SE::GetFullClan,        SE::GetFullClanDelta,     SE::GetShortClan,  SE::GetClanRequestsDelta,
    SE::GetClanInfoByParam, SE::GetPossibleClans,     SE::GetClanInfo,   SE::CreateClan,
    SE::ChangeClanParams,   SE::AskToJoinClan,        SE::JoinClan,      SE::AcceptRequestToJoinClan,
    SE::RejectRequestToJoinClan, SE::LeaveClan,       SE::KickFromClan,  SE::DeleteClan,
    SE::ChangeClanRole,
};

const char* StatusName(ClanStatus s) {
    switch (s) {
        case ClanStatus::Available: return "Available";
        case ClanStatus::AllNotAvailable: return "AllNotAvailable";
        default: return "None";
    }
}
}  // namespace

ClanStatusPoller& ClanStatusPoller::Instance() {
    auto& s = Engine::World::Current().Statics<ClanStatusPoller>();
    if (!s.instance) s.instance = std::make_unique<ClanStatusPoller>();
    return *s.instance;
}

// Asks without creating the poller, unlike Instance.
bool ClanStatusPoller::Exists() { return Engine::World::Current().Statics<ClanStatusPoller>().instance != nullptr; }

ClanStatusPoller::ClanStatusPoller() {
    frameToken_ = Core::CoroutineRunner::AddFrameHandler([this] { Tick(); });
    // The callbacks capture this, so the object must stay at its address; the class is not
    // copyable.
    errorCheck_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        CheckError(data);
    });
    statusReply_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        OnStatusReply(data);
    });
    for (const auto name : kCheckedEvents) WebSocketCallbacks::AddCallback(std::string(name), errorCheck_);
}

// The handlers stay registered for the whole run; the world ends them with itself.
ClanStatusPoller::~ClanStatusPoller() = default;

void ClanStatusPoller::CheckError(const Engine::Json* reply) {
    const int64_t code = ClanReplyValues::IntOr(reply, "err_code", 0);
    // A reply without err_code reads as 0 and ends here, as does any code other than these two.
    if (code != kAllOffCode && code != kWarCode) return;
    auto& window = IClansWindow::Current();
    window.ShowInfo(ClanErrorTexts::KeyFor(static_cast<int32_t>(code)));
    // This code takes no timeout from the reply: the next question waits 86400 seconds, one day.
    if (code == kAllOffCode) {
        SetStatus(ClanStatus::AllNotAvailable, kDayInterval);
        return;
    }
    const int64_t clanTimeout = ClanReplyValues::IntOr(reply, "clan_timeout", 0);
    const int64_t warTimeout = ClanReplyValues::IntOr(reply, "clan_war_timeout", 0);
    // The earlier of the two times decides: 600 and 300 give a wait of 300 seconds, while 600 and
    // a missing war timeout give 0 and so the default of 120.
    const int64_t smaller = std::min(clanTimeout, warTimeout);
    // A missing (0) or negative timeout would stop the polling: the default wait stands for it.
    SetStatus(ClanStatus::AllNotAvailable, smaller <= 0 ? kDefaultWait : static_cast<float>(smaller));
}

// The interval counts only for AllNotAvailable; the other statuses set it to -1, which stops Tick
// from asking. The fields are written before the events are raised, so a handler reads the new
// state. The events are raised even when the status was the same before.
void ClanStatusPoller::SetStatus(ClanStatus status, float interval) {
    switch (status) {
        case ClanStatus::AllNotAvailable:
            status_ = status;
            interval_ = interval;
            nextUpdate_ = Engine::Time::unscaledTime() + interval;
            Unavailable.Raise();
            UnavailableAfter.Raise();
            break;
        case ClanStatus::Available:
            status_ = status;
            interval_ = -1.0f;
            nextUpdate_ = -1.0;
            Available.Raise();
            break;
        default:
            status_ = ClanStatus::None;
            interval_ = -1.0f;
            nextUpdate_ = -1.0;
            break;
    }
    if (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log(Engine::Format("[ClanStatusPoller] Set_Status: Status: {0}, update interval: {1}, next update time: {2}",
                                          StatusName(status_), interval_, nextUpdate_));
}

void ClanStatusPoller::Tick() {
    if (interval_ < 0 || nextUpdate_ < 0) return;
    const double now = Engine::Time::unscaledTime();
    if (now <= nextUpdate_) return;
    // The due time is left as it is, so the question is tried again on the next frame until the
    // socket is ready.
    if (!IClanSocket::Current().IsReady()) return;
    RequestStatus();
    // Counted from now and not from the missed time: due at 120, sent at 150 with an interval of
    // 120, the next is due at 270. It also keeps the following frames from sending again while the
    // reply is awaited.
    nextUpdate_ = now + interval_;
}

void ClanStatusPoller::RequestStatus() {
    // The handler is added before the message goes out, so the reply cannot arrive without one.
    WebSocketCallbacks::AddCallback(std::string(SE::GetClanStatus), statusReply_);
    IClanSocket::Current().Send(std::string(SE::GetClanStatus), Engine::Json{{"clan_id", ClansController::CurrentNumericId()}});
}

void ClanStatusPoller::OnStatusReply(const Engine::Json* reply) {
    // An unusable reply or an error leaves status and interval alone, and Tick asks again when the
    // next time comes.
    if (!reply || !reply->is_object()) return;
    if (ClanReplyValues::IntOr(reply, "err_code", 0) > 0) return;
    // Only 1 switches clans back on; a reply without clan_status counts as still off and starts a
    // new wait.
    if (ClanReplyValues::IntOr(reply, "clan_status", 0) == 1) {
        SetStatus(ClanStatus::Available);
        return;
    }
    const int64_t timeout = ClanReplyValues::IntOr(reply, "clan_timeout", 0);
    SetStatus(ClanStatus::AllNotAvailable, timeout <= 0 ? kDefaultWait : static_cast<float>(timeout));
}

}  // namespace Quillory::Clans
