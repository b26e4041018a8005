/*
 * Carries a changed marker's key, both as text and as a tag.
 */
#pragma once
#include <string>

#include "core/tools/Tag.h"

namespace Quillory::Markers {

struct MarkerChangedArgs {
    std::string Key;
    ZAZozidur::Tag Tag;
};

}  // namespace Quillory::Markers
