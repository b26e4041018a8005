/*
 * Sends events straight to the progress stream and, separately, builds records for a stored queue;
 * Send never touches that queue. Construction restores the id counter and the queue, CreateMessage
 * stamps a record, and AddMessage admits it and may write the queue back through DumpQueue. The
 * enabled switch, storage limit, device id and dev flag are read on first use and then cached, so
 * a later change made directly in storage goes unnoticed here.
 */
#include "progress/analytics/InhouseAnalytics.h"

#include <algorithm>
#include <limits>

#include "core/platform/StorePlatform.h"
#include "core/tools/RandomSource.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/analytics/InhouseEventFields.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperations.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Analytics {

using Engine::Json;
using F = InhouseEventFields;

namespace {

// Rejects other types instead of converting them, so 3.0 or "3" counts as absent. An unsigned
// value above the int64_t maximum is absent too, since the cast would turn it negative and upset
// the comparisons in AddMessage.
std::optional<int64_t> IntegerOf(const Json& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto u = it->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    return it->get<int64_t>();
}

}  // namespace

InhouseAnalytics::InhouseAnalytics() {
    nextId_ = PrefsStorage::Instance().GetInt32OrDefault(kNextIdKey, 0);
    LoadQueue();
}

InhouseAnalytics& InhouseAnalytics::Instance() {
    return Engine::World::Current().Get<InhouseAnalytics>();
}

bool InhouseAnalytics::IsEnabled() {
    if (!enabled_) enabled_ = Engine::PlayerPrefs::Current().GetInt(kEnabledKey, 1) != 0;
    return *enabled_;
}

void InhouseAnalytics::SetEnabled(bool enabled) {
    // Only a value already read or set can skip the write; before that, the first call stores the
    // flag whatever the preferences hold.
    if (enabled_ && *enabled_ == enabled) return;
    enabled_ = enabled;
    Engine::PlayerPrefs::Current().SetInt(kEnabledKey, enabled ? 1 : 0);
}

int32_t InhouseAnalytics::StorageLimit() {
    if (!storageLimit_) storageLimit_ = Engine::PlayerPrefs::Current().GetInt(kStorageLimitKey, kDefaultStorageLimit);
    return *storageLimit_;
}

void InhouseAnalytics::SetStorageLimit(int32_t limit) {
    if (storageLimit_ && *storageLimit_ == limit) return;
    storageLimit_ = limit;
    Engine::PlayerPrefs::Current().SetInt(kStorageLimitKey, limit);
}

void InhouseAnalytics::Send(int32_t eventId, const Parameters& parameters) {
    if (!IsEnabled() || IsIgnored(eventId)) return;
    Json params = Json::object();
    for (const auto& [key, value] : parameters) {
        if (!value.is_null()) params[key] = value;
    }
    ProgressOperations::SendAnalyticsEvent(eventId, params);
}

// Uses up one id per call, even if the record is later dropped. The counter is stored before the
// record is returned, so numbering continues after a restart: a stored 41 gives "cmid" 42. No "t"
// is set here, and AddMessage cannot evict a record that lacks it.
InhouseAnalytics::Record InhouseAnalytics::CreateMessage(int32_t eventId, const Parameters&, int32_t priority) {
    auto record = std::make_shared<Json>(Json::object());
    auto& r = *record;
    ++nextId_;
    PrefsStorage::Instance().SetInt32(kNextIdKey, nextId_);
    r[F::cmid] = nextId_;
    r[F::eid] = eventId;
    r[F::pr] = priority;
    const std::string player = MyPlayerInfo::PlayerId();
    if (!player.empty()) r[F::uid] = player;
    r[F::dev] = PrefsStorage::Instance().GetInt32OrDefault(kFirstTimeStartsKey, 0) > 1 ? 2 : DevFlag();
    if (!player.empty()) r[F::pl] = static_cast<int32_t>(Core::StorePlatform::Current());
    return record;
}

void InhouseAnalytics::AddMessage(Record record) {
    if (!record) return;
    const auto priority = IntegerOf(*record, F::pr);
    int64_t p = priority.value_or(0);
    const int32_t limit = StorageLimit();
    if (static_cast<int64_t>(queue_.size()) >= limit && !queue_.empty()) {
        // Levels below every queued priority hold only records without one, already seen at the
        // first level: the scan need not go lower.
        int64_t lowest = kLowestScannedPriority;
        for (const auto& queued : queue_) lowest = std::min(lowest, IntegerOf(*queued, F::pr).value_or(lowest));
        p = std::max(p, lowest);
        // With limit 10, a full queue and a new record of priority 3, levels 5, 4 and 3 are tried
        // in turn, and the first with a candidate loses one record. A new priority above 5 tries
        // no level, so that record is dropped.
        for (int64_t level = kLowestScannedPriority; level >= p; --level) {
            auto chosen = queue_.end();
            int64_t oldest = 0;
            for (auto it = queue_.begin(); it != queue_.end(); ++it) {
                const auto pr = IntegerOf(**it, F::pr);
                // A record without a priority is a candidate at whichever level is being scanned.
                if (pr && *pr != level) continue;
                const auto t = IntegerOf(**it, F::t);
                if (!t) continue;
                if (chosen == queue_.end() || *t < oldest) {
                    chosen = it;
                    oldest = *t;
                }
            }
            if (chosen != queue_.end()) {
                queue_.erase(chosen);
                break;
            }
        }
    }
    // At most one record leaves per call, so after the limit drops from 10 to 5 a full queue takes
    // nothing new until evictions bring it below 5.
    if (static_cast<int64_t>(queue_.size()) < limit) queue_.Enqueue(std::move(record));
    // Priorities up to 3 store the whole queue at once; other records wait in memory for a later
    // dump.
    if (priority && *priority <= 3 && IsEnabled()) DumpQueue();
}

void InhouseAnalytics::LoadQueue() {
    auto& secure = PrefsStorage::Instance();
    // The queue used to live in the plain preferences: moved over once.
    if (!secure.HasString(kQueueKey)) {
        secure.SetString(kQueueKey, Engine::PlayerPrefs::Current().GetString(kQueueKey, ""));
    }
    const std::string text = secure.GetStringOrEmpty(kQueueKey);
    Json list;
    if (!text.empty()) {
        list = Engine::JsonText::Parse(text, nullptr, false);
        if (list.is_discarded()) Engine::Debug::LogError("[InhouseAnalytics] stored queue is not readable JSON; starting empty");
    }
    queue_.clear();
    // Empty or unreadable text ends here with an empty queue, as neither yields an array.
    if (!list.is_array()) return;
    for (auto& element : list) {
        // Only objects are records; anything else in the stored list is dropped.
        if (element.is_object()) queue_.Enqueue(std::make_shared<Json>(std::move(element)));
    }
}

void InhouseAnalytics::DumpQueue() {
    Json list = Json::array();
    for (const auto& record : queue_) list.push_back(*record);
    PrefsStorage::Instance().SetString(kQueueKey, list.dump());
}

int32_t InhouseAnalytics::DeviceId() {
    if (deviceIdLoaded_) return deviceId_;
    auto& secure = PrefsStorage::Instance();
    int32_t id = secure.GetInt32OrDefault(kDeviceIdKey, 0);
    if (id < 1) {
        secure.SetInt32(kDeviceIdKey, Core::RandomSource::Shared().Range(1, std::numeric_limits<int32_t>::max()));
        // Read back so that the cached id is the one storage will return next time.
        id = secure.GetInt32OrDefault(kDeviceIdKey, 0);
    }
    deviceId_ = id;
    deviceIdLoaded_ = true;
    return deviceId_;
}

int32_t InhouseAnalytics::DevFlag() {
    if (devFlag_ != -1) return devFlag_;
    auto& secure = PrefsStorage::Instance();
    if (!secure.HasInt32(kDevFlagKey)) {
        // The member is still -1 here, so the equality check in SetDevFlag cannot swallow this
        // first write of 0.
        SetDevFlag(0);
        return 0;
    }
    devFlag_ = secure.GetInt32OrDefault(kDevFlagKey, 0);
    return devFlag_;
}

void InhouseAnalytics::SetDevFlag(int32_t flag) {
    if (devFlag_ == flag) return;
    devFlag_ = flag;
    PrefsStorage::Instance().SetInt32(kDevFlagKey, flag);
}

}  // namespace Quillory::Analytics
