/*
 * Keeps marker counts in an insertion-ordered map that is lost with the object.
 */
#pragma once
#include "ui/markers/IMarkerStorage.h"

namespace Quillory::Markers {

// Markers for the life of the process.
class InMemoryStorage : public IMarkerStorage {
  public:
    bool HasStack(const std::string& key) override { return markers_.count(key) > 0; }
    void GetStacks(std::vector<std::string>& keys) override;
    int32_t GetStackCount(const std::string& key) override;
    // Replaces the old count; a caller that wants to add must pass the new total.
    void SetStackCount(const std::string& key, int32_t count) override {
        markers_.insert_or_assign(key, count);
    }
    void RemoveStack(const std::string& key) override { markers_.erase(key); }
    void GetAll(MarkerCounts& markers) override;
    int32_t GetStacksCount() override { return static_cast<int32_t>(markers_.size()); }
    // Empty because there is nothing to persist, yet callers may save any storage alike.
    void Save() override {}

  protected:
    MarkerCounts markers_;
};

}  // namespace Quillory::Markers
