#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Quillory::Analytics {

// The in-house analytics events as data: each event's id, the operation that sends it and the
// slots it fills, in the order they are filled (the order of the sent parameters).
class AnalyticsEventCatalog {
public:
    static constexpr size_t kMaxSlots = 9;
    struct Spec {
        int32_t id = 0;
        std::string_view name;
        std::array<std::string_view, kMaxSlots> slots{};
        constexpr size_t SlotCount() const {
            size_t n = 0;
            while (n < kMaxSlots && !slots[n].empty()) ++n;
            return n;
        }
    };

    static std::span<const Spec> All();
    // The event with this id, or null.
    static const Spec* Find(int32_t id);
};

}  // namespace Quillory::Analytics
