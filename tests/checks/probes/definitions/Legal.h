#pragma once
#include <cstddef>
#include <functional>

// Names that repeat without breaking the one definition rule.
namespace Quillory {
struct Buff;  // a forward declaration

namespace Match {
struct Buff {  // Quillory::Match::Buff
    int id = 0;
};
}  // namespace Match

namespace Ui::Views {
enum class Buff { Shown, Hidden };  // Quillory::Ui::Views::Buff
}

struct Slot {
    struct Statics {  // Quillory::Slot::Statics
        int count = 0;
    };
};
struct Wallet {
    struct Statics {  // Quillory::Wallet::Statics
        int count = 0;
    };
};
}  // namespace Quillory

namespace Other {
struct Buff {};  // Other::Buff
}

// Specialisations of one template for two types.
template <>
struct std::hash<Quillory::Match::Buff> {
    std::size_t operator()(const Quillory::Match::Buff& b) const { return static_cast<std::size_t>(b.id); }
};
template <>
struct std::hash<Quillory::Slot> {
    std::size_t operator()(const Quillory::Slot&) const { return 0; }
};
