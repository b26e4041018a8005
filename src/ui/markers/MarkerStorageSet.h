#pragma once
#include <map>
#include <memory>
#include <vector>

#include "ui/markers/IMarkerStorage.h"
#include "ui/markers/MarkerStorageKind.h"

namespace Quillory::Markers {

// The three storages, in the order Local, Memory, Progress.
class MarkerStorageSet {
  public:
    MarkerStorageSet();
    // None for a kind without a storage.
    IMarkerStorage* Get(MarkerStorageKind kind) const;
    void GetAll(std::vector<IMarkerStorage*>& list) const;

  private:
    std::map<MarkerStorageKind, std::unique_ptr<IMarkerStorage>> storages_;
    std::vector<IMarkerStorage*> ordered_;
};

}  // namespace Quillory::Markers
