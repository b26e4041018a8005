#pragma once
#include <memory>
#include <vector>

#include "support/RealtimeService.h"
#include "support/RoomRig.h"

namespace Testing {

// The room rig on the self-hosted service, started for the rig on a free loopback port. Frames stay
// in lockstep as on the hub: before and after each world's frame its client settles with the service
// (everything it sent is taken, everything sent to it has arrived).
class ServiceRig : public RoomRig {
public:
    explicit ServiceRig(std::vector<std::string> serviceArgs = {});
    ~ServiceRig() override;

    const char* Name() const override { return "service"; }
    bool Ready() const override { return service_.Running(); }
    TestWorld& AddClient() override;
    size_t Count() const override { return worlds_.size(); }
    TestWorld& World(size_t i) override { return *worlds_.at(i); }
    void RemoveClient(size_t i) override;
    void Step(int frames = 1) override;

    void AttachPlugin(PluginScript script = PluginScript::Record) override;
    PluginRecords Plugin(const std::string& room) override;
    void ClearPlugin(const std::string& room) override;
    void RaiseFromPlugin(const std::string& room, uint8_t code, const Realtime::EventContent& content) override;
    void CallFromPlugin(const std::string& room, int32_t viewId, uint8_t code, Realtime::RealtimeList args) override;
    void SetRoomOpen(const std::string& room, bool open) override;
    void DropClient(size_t i, Realtime::DisconnectCause cause) override;
    void SetAppVersion(const std::string& version) override;
    void ScriptLink(std::optional<size_t> from, size_t to, Realtime::LinkScript script) override;

    RealtimeService& service() { return service_; }

private:
    void Settle(size_t i);
    // Waits until the service has seen the actor leave the room.
    void AwaitLeave(const std::string& room, int32_t actor);

    RealtimeService service_;
    std::vector<std::unique_ptr<TestWorld>> all_;  // creation order, ended in reverse
    std::vector<TestWorld*> worlds_;                // the clients still here
};

}  // namespace Testing
