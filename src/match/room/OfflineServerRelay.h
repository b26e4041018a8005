#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "matchbase/GameMode.h"
#include "platform/engine/Event.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeTarget.h"
#include "platform/realtime/RealtimeValue.h"

namespace Realtime {
class RealtimeClient;
class RealtimeView;
}  // namespace Realtime

namespace Quillory::Match {

// Stands in for the room plugin in an offline match: it watches every outgoing call and answers
// the ones addressed to the plugin, either itself (pickables outside battle royale) or through the
// offline plugin game mode's handler (battle royale and its training).
class OfflineServerRelay {
public:
    struct Links {
        std::function<GameMode()> currentMode;
        // The plugin counterpart's handler of calls addressed to the plugin.
        std::function<void(uint8_t code, const Realtime::RealtimeArgs& args)> handleCallToPlugin;
        // First-steps tutorial: the pickable manager creates a pickable here at once.
        std::function<void(int32_t id, int32_t type, glm::vec3 from, glm::vec3 to)> createPickableLocally;
    };

    OfflineServerRelay(Realtime::RealtimeClient& client, Links links);
    ~OfflineServerRelay();
    OfflineServerRelay(const OfflineServerRelay&) = delete;
    OfflineServerRelay& operator=(const OfflineServerRelay&) = delete;

    void Begin();
    void Stop();
    bool Running() const { return token_ != 0; }

    // Sends the call to all as the relay's own (the hook then lets it pass); target and player
    // are ignored.
    void SendToAll(Realtime::RealtimeView& view, uint8_t code, Realtime::RealtimeTarget target, int32_t player,
                   Realtime::RealtimeList args);

    void OnRpcSending(Realtime::RealtimeView& view, uint8_t code, Realtime::RealtimeTarget target, int32_t player,
                      const Realtime::RealtimeList& args);

    int32_t LastPickableId() const { return pickableId_; }

private:
    void RelayPickable(Realtime::RealtimeView& view, uint8_t code, const Realtime::RealtimeList& args);

    Realtime::RealtimeClient& client_;
    Links links_;
    Engine::Event<>::Token token_ = 0;
    // The relay's own sends under way, innermost last: a call sent while one of them is delivered
    // here (a handler answering it) is not the relay's, whatever its code.
    struct OwnSend {
        int32_t viewId = 0;
        uint8_t code = 0;
        Realtime::RealtimeList args;
        bool seen = false;
    };
    std::vector<OwnSend> ownSends_;
    int32_t pickableId_ = 0;
};

}  // namespace Quillory::Match
