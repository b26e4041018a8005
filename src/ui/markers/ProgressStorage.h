#pragma once
#include "ui/markers/IMarkerStorage.h"

namespace Quillory {
class MarkersSlot;
}

namespace Quillory::Markers {

// Markers kept with the player's progress: a view of the markers slot, whose every change is
// reported to the server at once, inside the caller's batch when there is one.
class ProgressStorage : public IMarkerStorage {
  public:
    bool HasStack(const std::string& key) override;
    void GetStacks(std::vector<std::string>& keys) override;
    int32_t GetStackCount(const std::string& key) override;
    void SetStackCount(const std::string& key, int32_t count) override;
    void RemoveStack(const std::string& key) override;
    void GetAll(MarkerCounts& markers) override;
    int32_t GetStacksCount() override;
    void Save() override {}

  private:
    static MarkersSlot& Slot();
};

}  // namespace Quillory::Markers
