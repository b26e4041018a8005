#pragma once
#include <cstdint>

namespace Quillory::UI {

// The engine's platform value, with the three Windows Store player values folded into 19.
class PlatformIds {
public:
    static constexpr int32_t IPhonePlayer = 8;
    static constexpr int32_t Android = 11;
    static int32_t Current();
    static bool IsAndroid() { return Current() == Android; }
    // iPhone and not the editor.
    static bool IsIos();
};

}  // namespace Quillory::UI
