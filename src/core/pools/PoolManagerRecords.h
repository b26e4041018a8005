#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/pools/PoolRecord.h"
#include "platform/engine/Json.h"

namespace Core {

// A records asset of one pool record group; its lookup tables are built on the first query.
class PoolManagerRecords {
public:
    static constexpr int32_t kDefaultFirstThreshold = 10;

    std::vector<PoolRecord> records;

    std::optional<std::string> GetTemplatePath(const std::string& name);
    int32_t GetFirstThreshold(const std::string& name);

private:
    void Init();

    std::unordered_map<std::string, std::string> _records;
    std::unordered_map<std::string, int32_t> _recordsFirstMaxInGameCounts;
    bool _isInited = false;
};

void from_json(const Engine::Json& j, PoolManagerRecords& r);

}  // namespace Core
