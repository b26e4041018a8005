#pragma once
#include "net/storage/StoragerJsonObject.h"
#include "ui/markers/IMarkerStorage.h"
#include "ui/markers/MarkersRecord.h"

namespace Quillory::Markers {

// Markers kept on the device, in the encrypted local store.
class LocalStorage : public IMarkerStorage {
  public:
    static constexpr const char* kKey = "TbzdbjdLuhoifihix._zdhqyvIzlvnjg";

    // Reads the stored record; stores an empty one when there is none or it cannot be read.
    LocalStorage();

    bool HasStack(const std::string& key) override { return Record().Markers.count(key) > 0; }
    void GetStacks(std::vector<std::string>& keys) override;
    int32_t GetStackCount(const std::string& key) override;
    void SetStackCount(const std::string& key, int32_t count) override {
        Record().Markers.insert_or_assign(key, count);
    }
    void RemoveStack(const std::string& key) override { Record().Markers.erase(key); }
    void GetAll(MarkerCounts& markers) override;
    int32_t GetStacksCount() override { return static_cast<int32_t>(Record().Markers.size()); }
    void Save() override { stored_.Save(); }

  private:
    MarkersRecord& Record();

    StoragerJsonObject<MarkersRecord> stored_{kKey};
};

}  // namespace Quillory::Markers
