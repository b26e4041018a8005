/*
 * Exchanges player ids between devices on one network over a single UDP socket. Update drives the
 * periodic announcement, the restart after a pause and the hand-over of new ids to the players'
 * info service. OnDatagram filters what arrives and stores accepted ids in the world's statics, so
 * the list is not tied to one component. A session must have started before anything is announced,
 * because starting it is what reads the own id and opens the socket.
 */
#include "social/friends/FindFriendsFromLocalLAN.h"

#include <algorithm>

#include "core/settings/Defs.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/FriendsWindowController.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Friends {

namespace {
constexpr const char* kStartError = "Exception in StartBroadcastingSession: {0}";

// Only the first {0} is replaced; a format without it is logged unchanged.
void LogWith(const char* format, const std::string& what) {
    std::string text = format;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, what);
    Engine::Debug::LogError(text);
}
}  // namespace

FindFriendsFromLocalLAN::Statics& FindFriendsFromLocalLAN::S() { return Engine::World::Current().Statics<FindFriendsFromLocalLAN>(); }

void FindFriendsFromLocalLAN::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FindFriendsFromLocalLAN>("FindFriendsFromLocalLAN");
}

void FindFriendsFromLocalLAN::UsePorts(uint16_t listen, uint16_t destination) {
    auto& s = S();
    s.listenPort = listen;
    s.destinationPort = destination;
    // A separate flag marks the choice because 0 is itself a valid port setting, so the numbers
    // alone could not tell chosen from unset.
    s.portsChosen = true;
}

// The two ports differ, so two clients of one build never hear each other.
uint16_t FindFriendsFromLocalLAN::ListenPort() {
    return S().portsChosen ? S().listenPort : (Core::Defs::IsVerboseLogging ? 22042 : 22040);
}
uint16_t FindFriendsFromLocalLAN::DestinationPort() {
    return S().portsChosen ? S().destinationPort : (Core::Defs::IsVerboseLogging ? 22046 : 22044);
}

// The id 42 becomes the six characters ["42"] and so twelve bytes, each character followed by a
// zero high byte.
std::vector<uint8_t> FindFriendsFromLocalLAN::Encode(const std::string& id) {
    const std::string text = Engine::Json::array({id}).dump();
    std::vector<uint8_t> out;
    out.reserve(text.size() * 2);
    for (const unsigned char c : text) {
        out.push_back(c);  // ids and the array's punctuation are ASCII
        out.push_back(0);
    }
    return out;
}

std::string FindFriendsFromLocalLAN::Decode(const std::vector<uint8_t>& datagram) {
    // An odd size cannot be whole two-byte units. The empty string is the answer for every
    // rejected datagram, so callers need just one test.
    if (datagram.empty() || datagram.size() % 2 != 0 || datagram.size() > Net::UdpSocket::kMaxDatagram) return {};
    std::string text;
    for (size_t i = 0; i < datagram.size(); i += 2) {
        if (datagram[i + 1] != 0 || datagram[i] >= 0x80) return {};  // outside ASCII: no id of ours
        text.push_back(static_cast<char>(datagram[i]));
    }
    const auto json = Engine::JsonText::Parse(text, nullptr, false);
    if (!json.is_array() || json.size() != 1 || !json[0].is_string()) return {};
    const auto id = json[0].get<std::string>();
    if (id.empty() || id.size() > kMaxIdDigits) return {};
    // The id is compared, stored and sent on as text, so signs, spaces and letters are refused
    // here; the check before it limits the length to 20 digits.
    if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    return id;
}

void FindFriendsFromLocalLAN::Start() { StartBroadcastingSession(); }

void FindFriendsFromLocalLAN::OnDestroy() { StopBroadCasting(); }

void FindFriendsFromLocalLAN::OnApplicationPause(bool paused) {
    if (paused) {
        StopBroadCasting();
        resumeFrames_ = -1;
    } else {
        // Counting 3, 2, 1, 0 restarts the session on the fourth Update after the resume; the
        // counter then rests at -1, which means no restart is due.
        resumeFrames_ = 3;
    }
}

void FindFriendsFromLocalLAN::StartBroadcastingSession() {
    // OnDatagram compares against this copy to drop the device's own announcements, and Broadcast
    // sends nothing while it is empty. It is read again at each session start.
    ownId_ = MyPlayerInfo::PlayerId();
    auto socket = std::make_unique<Net::UdpSocket>(Engine::World::Current().Queue(), [this](const Net::UdpSocket::Bytes& d) { OnDatagram(d); });
    std::string error;
    if (!socket->Open(ListenPort(), error)) {
        LogWith(kStartError, error);
        socket_.reset();
        return;
    }
    socket_ = std::move(socket);
}

void FindFriendsFromLocalLAN::StopBroadCasting() {
    if (!socket_) return;
    // Moving the socket out first leaves the member null while Close runs, so a datagram handled
    // from then on is dropped by the check in OnDatagram.
    auto socket = std::move(socket_);
    socket->Close();
}

void FindFriendsFromLocalLAN::OnDatagram(const std::vector<uint8_t>& datagram) {
    if (!socket_) return;
    const float now = Engine::Time::unscaledTime();
    if (now - rateWindowStart_ >= 1.0f) {
        rateWindowStart_ = now;
        rateCount_ = 0;
    }
    // Malformed datagrams count too, as this comes before decoding: within one window the 21st and
    // later ones are dropped unread.
    if (++rateCount_ > kMaxDatagramsPerSecond) return;
    const auto id = Decode(datagram);
    if (id.empty() || id == ownId_) return;
    auto& ids = S().LocalIds;
    if (std::find(ids.begin(), ids.end(), id) != ids.end() || ids.size() >= kMaxLocalIds) return;
    // IsFriend would create the friend list if there were none, so its existence is tested first.
    // An id turned away here is not recorded, so a later announcement gets another chance.
    if (!FriendsList::Existing() || FriendsController::IsFriend(id)) return;
    ids.push_back(id);
    // The flag dates from the last Update. Without a window the id is kept in the shared list but
    // no player record is requested here.
    if (windowExists_) waiting_.push_back(id);
}

void FindFriendsFromLocalLAN::Update() {
    if (resumeFrames_ >= 0 && resumeFrames_-- == 0) StartBroadcastingSession();
    windowExists_ = FriendsWindowController::Instance() != nullptr;
    // Ids gathered since the last frame go out in one request, and the queue is emptied before
    // listeners run.
    if (!waiting_.empty()) {
        Lobby::PlayersInfoService::Instance().RequestPlayers(waiting_);
        waiting_.clear();
        S().PlayersFound.Raise();
    }
    if (!FriendsController::InMatch() && Engine::Time::time() - lastBroadcast_ > kBroadcastSeconds) Broadcast();
}

void FindFriendsFromLocalLAN::Broadcast() {
    if (ownId_.empty()) return;
    // Stamped before the socket is checked, so a missing socket logs one error per 30-second
    // interval and not one per frame.
    lastBroadcast_ = Engine::Time::time();
    if (!socket_) {
        Engine::Debug::LogError("objUDPClient=NULL");
        return;
    }
    std::string error;
    if (!socket_->SendTo(S().broadcastAddress, DestinationPort(), Encode(ownId_), error)) Engine::Debug::LogError("soccet close " + error);
}

}  // namespace Quillory::Friends
