#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Json.h"

namespace Core {

// One pooled template of a records asset: its name, its resource path and the first threshold of
// instances in a match.
struct PoolRecord {
    std::string recordName;
    std::string templatePath;
    int32_t firstThresholdTotalInGameCount = 10;
};

inline void from_json(const Engine::Json& j, PoolRecord& r) {
    r.recordName = j.value("recordName", std::string());
    r.templatePath = j.value("templatePath", std::string());
    r.firstThresholdTotalInGameCount = j.value("firstThresholdTotalInGameCount", int32_t{10});
}

}  // namespace Core
