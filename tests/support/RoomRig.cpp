/*
 * Brings a client from unconnected to inside a room by stepping every world a bounded number of
 * frames, so a stalled handshake returns false.
 */
#include "support/RoomRig.h"

namespace Testing {

bool RoomRig::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

bool RoomRig::ConnectAndJoin(size_t i, const std::string& room, const Realtime::RoomOptions& options) {
    auto& c = Client(i);
    if (!c.IsConnected() && !c.ConnectToRegion("sa", kAppVersion)) return false;
    if (!StepUntil([&] { return c.IsConnectedAndReady() || c.State() == Realtime::ClientState::Disconnected; }, 10))
        return false;
    if (!c.JoinOrCreateRoom(room, options)) return false;
    // The wait also ends on ConnectedToMaster, so InRoom is asked again before reporting success.
    return StepUntil([&] { return c.InRoom() || c.State() == Realtime::ClientState::ConnectedToMaster; }, 10) &&
           c.InRoom();
}

}  // namespace Testing
