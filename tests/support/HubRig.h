/*
 * Adapts the in-process test hub to the common room rig interface, so tests written against
 * RoomRig can run on it. Simple calls are forwarded inline.
 */
#pragma once
#include "support/RoomRig.h"
#include "support/TestHub.h"

namespace Testing {

// The room rig on the in-process hub.
class HubRig : public RoomRig {
public:
    const char* Name() const override { return "hub"; }
    TestWorld& AddClient() override { return hub_.AddClient(); }
    size_t Count() const override { return hub_.Count(); }
    TestWorld& World(size_t i) override { return hub_.World(i); }
    void RemoveClient(size_t i) override { hub_.RemoveClient(i); }
    void Step(int frames = 1) override { hub_.Step(frames); }

    // Default arguments follow the static type, so a call through a RoomRig reference does not use
    // this one.
    void AttachPlugin(PluginScript script = PluginScript::Record) override;
    PluginRecords Plugin(const std::string& room) override;
    void ClearPlugin(const std::string& room) override;
    void RaiseFromPlugin(const std::string& room, uint8_t code, const Realtime::EventContent& content) override;
    void CallFromPlugin(const std::string& room, int32_t viewId, uint8_t code, Realtime::RealtimeList args) override;
    void SetRoomOpen(const std::string& room, bool open) override;
    void DropClient(size_t i, Realtime::DisconnectCause cause) override;
    void SetAppVersion(const std::string& version) override { hub_.hub().SetAppVersion(version); }
    void ScriptLink(std::optional<size_t> from, size_t to, Realtime::LinkScript script) override;

    TestHub& hub() { return hub_; }

private:
    // Held by value: the hub lives and dies with the rig, and references from hub() must not
    // outlive it.
    TestHub hub_;
};

}  // namespace Testing
