#pragma once
#include "abilities/BuffType.h"

namespace Quillory::Match {

// The buffs manager's kinds, under the name the player actor uses.
using Abilities::BuffType;

}  // namespace Quillory::Match
