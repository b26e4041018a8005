#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/tools/IObjectWithWeight.h"
#include "core/tools/RandomSource.h"
#include "core/tools/SeededRandom.h"
#include "platform/engine/Json.h"

namespace QuilloryServer {

// Random functions of the locally computed rewards, and JSON objects as nested dictionaries.
class QuilloryTools {
public:
    // Draws r in [0, totalWeight) and returns the first item whose weight exceeds what is left of
    // r after the items before it; null when none does. Items are pointers (raw or smart) to
    // IObjectWithWeight, or a map whose values are. A negative total throws std::out_of_range.
    template <class Items>
    static auto RandomizeChoose(const Items& items, int32_t totalWeight,
                                Core::RandomSource& random = Core::RandomSource::Shared()) {
        int32_t r = random.Next(totalWeight);
        using Item = decltype(ItemOf(*std::begin(items)));
        for (const auto& element : items) {
            Item item = ItemOf(element);
            if (!item) continue;
            const int32_t weight = item->Weight();
            if (r < weight) return item;
            r -= weight;
        }
        return Item{};
    }

    // A random permutation of 0 … count - 1 (the inside-out shuffle).
    static std::vector<int32_t> GenerateNumbers(int32_t count);
    static std::vector<int32_t> GenerateNumbers(int32_t count, Core::RandomSource& random);

    // Members holding objects become nested objects by the same rule; every other value is kept
    // as read. A missing or non-object value gives an empty object.
    static Engine::Json ToNestedDictionary(const Engine::Json* object);

private:
    template <class P>
    static auto ItemOf(const P& element) {
        if constexpr (requires { element.second; }) {
            return ItemOf(element.second);
        } else if constexpr (std::is_pointer_v<P>) {
            return element;
        } else {
            return element.get();
        }
    }
};

}  // namespace QuilloryServer
