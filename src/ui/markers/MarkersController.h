#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/tools/TagCompareMethod.h"
#include "core/tools/TagSet.h"
#include "platform/engine/Event.h"
#include "ui/markers/MarkerChangedArgs.h"
#include "ui/markers/MarkerStorageKind.h"
#include "ui/markers/MarkerStorageSet.h"

namespace Quillory::Markers {

// Every badge-marker operation: markers are dotted keys with counts, in one of three storages,
// found by tag patterns. One per world, created on first use.
class MarkersController {
  public:
    using Method = ZAZozidur::TagCompareMethod;

    MarkersController();
    static MarkersController& Instance();

    // Raised once for every key an add or a removal changed, after its storage was saved.
    Engine::Event<const MarkerChangedArgs&> Changed;

    void AddMarker(const std::string& key, int32_t count, MarkerStorageKind kind);
    // A count of 0 or less removes every matching marker; a positive count lowers each by it.
    void RemoveMarkers(const std::string& pattern, int32_t count, Method method, MarkerStorageKind kind);
    void RemoveMarkers(const ZAZozidur::TagSet* pattern, int32_t count, Method method,
                       MarkerStorageKind kind);
    int32_t CountMarkers(const std::string& pattern, Method method, MarkerStorageKind kind);
    int32_t CountMarkers(const ZAZozidur::TagSet* pattern, Method method, MarkerStorageKind kind);
    bool HasMarkers(const std::string& pattern, Method method, MarkerStorageKind kind);
    bool HasMarkers(const ZAZozidur::TagSet* pattern, Method method, MarkerStorageKind kind);
    void GetMarkerKeys(const std::string& pattern, std::vector<std::string>& keys, Method method,
                       MarkerStorageKind kind);
    void GetMarkerKeys(const ZAZozidur::TagSet* pattern, std::vector<std::string>& keys, Method method,
                       MarkerStorageKind kind);

    const MarkerStorageSet& Storages() const { return storages_; }

  private:
    const ZAZozidur::TagSet& TagSetFor(const std::string& text);
    bool KeyMatches(const std::string& key, const ZAZozidur::TagSet* pattern, Method method);
    void RemoveIn(IMarkerStorage& storage, const ZAZozidur::TagSet* pattern, int32_t count, Method method,
                  std::vector<std::string>& dropped);
    // -1 for no pattern.
    int32_t CountIn(IMarkerStorage& storage, const ZAZozidur::TagSet* pattern, Method method);
    void Raise(const std::string& key);
    std::vector<IMarkerStorage*> StoragesOf(MarkerStorageKind kind) const;

    MarkerStorageSet storages_;
    std::unordered_map<std::string, std::unique_ptr<ZAZozidur::TagSet>> tagSets_;
};

}  // namespace Quillory::Markers
