/*
 * Builds random permutations and converts JSON objects to nested dictionaries.
 */
#include "core/tools/QuilloryTools.h"

namespace QuilloryServer {

// Uses a fresh clock-seeded generator, not the world's shared source; callers that need a
// repeatable order pass their own.
std::vector<int32_t> QuilloryTools::GenerateNumbers(int32_t count) {
    Core::SeededRandom random;
    return GenerateNumbers(count, random);
}

std::vector<int32_t> QuilloryTools::GenerateNumbers(int32_t count, Core::RandomSource& random) {
    std::vector<int32_t> numbers(static_cast<size_t>(count > 0 ? count : 0), 0);
    // Entries 0 to i always form a permutation after step i. Draws 0, 0, 1 give [0], then [1, 0],
    // then [1, 2, 0].
    for (int32_t i = 0; i < count; ++i) {
        const int32_t j = random.Range(0, i + 1);
        if (j != i) numbers[static_cast<size_t>(i)] = numbers[static_cast<size_t>(j)];
        numbers[static_cast<size_t>(j)] = i;
    }
    return numbers;
}

Engine::Json QuilloryTools::ToNestedDictionary(const Engine::Json* object) {
    Engine::Json out = Engine::Json::object();
    if (!object || !object->is_object()) return out;
    for (const auto& [name, value] : object->items()) {
        // Arrays are copied whole, including objects inside them.
        out[name] = value.is_object() ? ToNestedDictionary(&value) : value;
    }
    return out;
}

}  // namespace QuilloryServer
