#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "bots/planner/BotRandom.h"

namespace Anthill::AI {

// Small operations over plain arrays; those that change the length build a new array. Random
// indexes are min + r * (max - min) rounded, with r uniform in [0, 1].
class AntArray {
  public:
    static int RandomRangeInt(int min, int max) {
        const float r = BotAI::BotRandom::Range(0.0f, 1.0f);
        return static_cast<int>(std::lround(static_cast<float>(min) + r * static_cast<float>(max - min)));
    }
    template <class T>
    static std::optional<T> First(const std::vector<T>& a) {
        return a.empty() ? std::nullopt : std::optional<T>(a.front());
    }
    template <class T>
    static std::optional<T> Last(const std::vector<T>& a) {
        return a.empty() ? std::nullopt : std::optional<T>(a.back());
    }
    template <class T>
    static std::optional<T> GetRandom(const std::vector<T>& a) {
        if (a.empty()) return std::nullopt;
        return a[static_cast<size_t>(RandomRangeInt(0, static_cast<int>(a.size()) - 1))];
    }
    // Takes the element out; none (and nothing changed) out of range.
    template <class T>
    static std::optional<T> Pop(std::vector<T>& a, int index) {
        if (index < 0 || index >= static_cast<int>(a.size())) return std::nullopt;
        T item = std::move(a[static_cast<size_t>(index)]);
        a = RemoveAt(a, index);
        return item;
    }
    template <class T>
    static std::optional<T> PopFirst(std::vector<T>& a) { return Pop(a, 0); }
    template <class T>
    static std::optional<T> PopLast(std::vector<T>& a) { return Pop(a, static_cast<int>(a.size()) - 1); }
    template <class T>
    static std::optional<T> PopRandom(std::vector<T>& a) {
        if (a.empty()) return std::nullopt;
        return Pop(a, RandomRangeInt(0, static_cast<int>(a.size()) - 1));
    }
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& a) { return a; }
    template <class T>
    static std::vector<T> Add(const std::vector<T>& a, T item) {
        std::vector<T> out = a;
        out.push_back(std::move(item));
        return out;
    }
    // The index must lie within the array; outside it the array is returned unchanged.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& a, int index) {
        std::vector<T> out;
        out.reserve(a.size());
        for (size_t i = 0; i < a.size(); ++i) {
            if (static_cast<int>(i) != index) out.push_back(a[i]);
        }
        return out;
    }
    template <class T>
    static void Shuffle(std::vector<T>& a) {
        for (int k = static_cast<int>(a.size()) - 1; k >= 1; --k) Swap(a, k, RandomRangeInt(0, k));
    }
    template <class T>
    static void Swap(std::vector<T>& a, int i, int j) {
        const int n = static_cast<int>(a.size());
        if (i == j || i < 0 || j < 0 || i >= n || j >= n) return;
        std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
    }
    // By identity: the arrays hold references (pointers).
    template <class T>
    static bool Contains(const std::vector<T>& a, const T& item) {
        return std::find(a.begin(), a.end(), item) != a.end();
    }
};

}  // namespace Anthill::AI
