/*
 * Names the marker storages, with All standing for every one together.
 */
#pragma once
#include <cstdint>

namespace Quillory::Markers {

enum class MarkerStorageKind : int32_t { None = 0, Memory = 1, Local = 2, Progress = 3, All = 99 };

}  // namespace Quillory::Markers
