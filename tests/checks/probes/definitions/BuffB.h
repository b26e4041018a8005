#pragma once

// The second definition of Quillory::Buff, written another way: the one name one_definition.py reports.
namespace Quillory::Abilities {
class Effect;  // a declaration, not a definition
}

namespace Quillory {
class Buff {
public:
    float seconds = 0;
};
}  // namespace Quillory
