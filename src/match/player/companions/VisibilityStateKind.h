/*
 * Names the visibility kinds; None is a state's starting value.
 */
#pragma once
#include <cstdint>

namespace Quillory::Match {

enum class VisibilityStateKind : int32_t { None = 0, NormalState = 1, Killed = 2, InGrass = 3 };

}  // namespace Quillory::Match
