/*
 * Answers lookups by record name from two hash tables that Init fills from `records`. Both getters
 * call Init themselves, so no call order is needed. Entries changed in `records` after the first
 * query go unseen until from_json replaces the whole object, which also clears the built flag.
 */
#include "core/pools/PoolManagerRecords.h"

#include "platform/engine/Debug.h"

namespace Core {

void PoolManagerRecords::Init() {
    if (_isInited) return;
    _isInited = true;
    _records.clear();
    _recordsFirstMaxInGameCounts.clear();
    for (const auto& r : records) {
        // A repeated name is an authoring error; the first entry wins so lookups stay stable.
        if (!_records.emplace(r.recordName, r.templatePath).second) {
            Engine::Debug::LogError("[PoolManagerRecords] record '" + r.recordName + "' is listed twice");
            continue;
        }
        _recordsFirstMaxInGameCounts.emplace(r.recordName, r.firstThresholdTotalInGameCount);
    }
}

std::optional<std::string> PoolManagerRecords::GetTemplatePath(const std::string& name) {
    Init();
    auto it = _records.find(name);
    if (it == _records.end()) return std::nullopt;
    return it->second;
}

int32_t PoolManagerRecords::GetFirstThreshold(const std::string& name) {
    Init();
    auto it = _recordsFirstMaxInGameCounts.find(name);
    // An unknown name gets the default of 10, so this result cannot tell a missing record from one
    // set to 10.
    return it == _recordsFirstMaxInGameCounts.end() ? kDefaultFirstThreshold : it->second;
}

void from_json(const Engine::Json& j, PoolManagerRecords& r) {
    r = PoolManagerRecords();
    if (auto it = j.find("records"); it != j.end() && !it->is_null()) r.records = it->get<std::vector<PoolRecord>>();
}

}  // namespace Core
