#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"
#include "progress/analytics/ListQueue.h"

namespace Quillory::Analytics {

// The in-house analytics of one client (one per world). Events go out as analytics commands of the
// progress stream; beside that it keeps a bounded, stored queue of flat event records that the
// controller posts to the statistics endpoint.
class InhouseAnalytics {
  public:
    // A parameter map: slot key -> value; null values are dropped when the event is sent.
    using Parameters = tsl::ordered_map<std::string, Engine::Json>;
    // A queued record; held by pointer so that a posted snapshot is removed by identity.
    using Record = std::shared_ptr<Engine::Json>;

    static constexpr const char* kEnabledKey = "Analytics.Inhouse.Enabled-v2";
    static constexpr const char* kStorageLimitKey = "Analytics.Inhouse.StorageLimit-v2";
    static constexpr const char* kNextIdKey = "Analytics.Inhouse.NextId";
    static constexpr const char* kDeviceIdKey = "Analytics.Inhouse.UniqDeviceId";
    static constexpr const char* kQueueKey = "Analytics.Inhouse.QueueList";
    static constexpr const char* kDevFlagKey = "DevFlag";
    static constexpr const char* kFirstTimeStartsKey = "gfts";
    static constexpr int32_t kDefaultStorageLimit = 10;
    // The least important priority level the eviction scans.
    static constexpr int32_t kLowestScannedPriority = 5;

    // Loads the next record id and the stored queue.
    InhouseAnalytics();

    static InhouseAnalytics& Instance();

    bool IsEnabled();
    void SetEnabled(bool enabled);
    int32_t StorageLimit();
    void SetStorageLimit(int32_t limit);

    // Forwards the event as a progress command, unless disabled or ignored. The map is copied.
    void Send(int32_t eventId, const Parameters& parameters);
    bool IsIgnored(int32_t eventId) const { return IgnoredEventIds.count(eventId) > 0; }
    // Event ids kept out of the progress stream (replaced from the remote configuration).
    std::set<int32_t> IgnoredEventIds;

    // A new record: "cmid", "eid", "pr", "dev", and "uid" and "pl" when the player id is known.
    Record CreateMessage(int32_t eventId, const Parameters& parameters, int32_t priority);
    // Bounded append: at the limit, one record of the same or a less important priority (the one
    // with the oldest "t") makes room, or the new record is dropped.
    void AddMessage(Record record);
    int32_t QueueCount() const { return static_cast<int32_t>(queue_.size()); }
    ListQueue<Record>& Queue() { return queue_; }

    void LoadQueue();
    void DumpQueue();

    int32_t DeviceId();
    int32_t DevFlag();
    void SetDevFlag(int32_t flag);

  private:
    int32_t nextId_ = 0;
    int32_t devFlag_ = -1;
    ListQueue<Record> queue_;
    bool deviceIdLoaded_ = false;
    int32_t deviceId_ = -1;
    std::optional<bool> enabled_;
    std::optional<int32_t> storageLimit_;
};

}  // namespace Quillory::Analytics
