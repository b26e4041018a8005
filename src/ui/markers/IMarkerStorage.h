#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace Quillory::Markers {

using MarkerCounts = tsl::ordered_map<std::string, int32_t>;

// Where markers are kept: at most one count per key.
class IMarkerStorage {
  public:
    virtual ~IMarkerStorage() = default;
    virtual bool HasStack(const std::string& key) = 0;
    virtual void GetStacks(std::vector<std::string>& keys) = 0;
    // 0 for an absent key.
    virtual int32_t GetStackCount(const std::string& key) = 0;
    virtual void SetStackCount(const std::string& key, int32_t count) = 0;
    virtual void RemoveStack(const std::string& key) = 0;
    virtual void GetAll(MarkerCounts& markers) = 0;
    virtual int32_t GetStacksCount() = 0;
    virtual void Save() = 0;
};

}  // namespace Quillory::Markers
