#pragma once

namespace Quillory {

// The first definition of Quillory::Buff.
struct Buff {
    int stacks = 0;
};

}  // namespace Quillory
