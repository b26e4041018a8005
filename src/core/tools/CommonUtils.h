#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/collections/IntKeyDictionary.h"
#include "core/collections/IntValueDictionary.h"
#include "core/tools/RandomSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"

namespace Core {

template <class S>
concept NonTextRange = std::ranges::range<S> && !std::is_convertible_v<const S&, std::string_view>;

// Extension-style helpers shared by the whole client. Stateless.
class CommonUtils {
public:
    // A text of spaces is not empty.
    static bool IsNullOrEmpty(const char* text) { return !text || !*text; }
    static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    static bool IsNotEmpty(const char* text) { return !IsNullOrEmpty(text); }
    static bool IsNotEmpty(const std::string& text) { return !text.empty(); }
    static bool IsNotEmpty(const std::optional<std::string>& text) { return !IsNullOrEmpty(text); }

    // A sequence is empty when it is null or yields nothing; only the first element is requested.
    template <NonTextRange S>
    static bool IsNullOrEmpty(const S* sequence) {
        return !sequence || std::ranges::begin(*sequence) == std::ranges::end(*sequence);
    }
    template <NonTextRange S>
    static bool IsNullOrEmpty(const S& sequence) {
        return IsNullOrEmpty(&sequence);
    }

    // The last element, or the default value of an empty list.
    template <class T>
    static T LastElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <NonTextRange S, class F>
    static void ForEach(const S& sequence, F&& action) {
        for (const auto& e : sequence) action(e);
    }
    // Runs the action unless the value is null; returns the value.
    template <class T, class F>
    static T* DoIfNotNull(T* value, F&& action) {
        if (value) action(value);
        return value;
    }
    // The same for an engine object, which reads as null once destroyed.
    template <class T, class F>
    static const Engine::Ref<T>& DoIfNotNull(const Engine::Ref<T>& value, F&& action) {
        if (T* target = value.Get()) action(target);
        return value;
    }
    // One error line: every element's text followed by a space.
    template <class T>
    static void LogErorList(const std::vector<T>& list) {
        std::string text;
        for (const auto& e : list) text += Engine::FormatArg(e).ToString() + " ";
        Engine::Debug::LogError(text);
    }

    template <class K>
    static void AddRange(Quillory::IntValueDictionary<K>& target, const Quillory::IntValueDictionary<K>& source, bool overwrite) {
        CopyEntries(target, source, overwrite);
    }
    template <class V>
    static void AddRange(Quillory::IntKeyDictionary<V>& target, const Quillory::IntKeyDictionary<V>& source, bool overwrite) {
        CopyEntries(target, source, overwrite);
    }

    // A copy of the template with a clean local placement, under parent when given, optionally
    // taking the parent's layer (objects on exceptLayer keep theirs).
    static Engine::GameObject* InstantiateUnder(const Engine::Template* prefab, Engine::Transform* parent,
                                                bool applyParentLayer = false,
                                                std::optional<int32_t> exceptLayer = std::nullopt);
    template <class T>
    static T* InstantiateUnder(const Engine::Template* prefab, Engine::Transform* parent, bool applyParentLayer = false,
                               std::optional<int32_t> exceptLayer = std::nullopt) {
        Engine::GameObject* go = InstantiateUnder(prefab, parent, applyParentLayer, exceptLayer);
        return go ? go->GetComponent<T>() : nullptr;
    }

    static glm::vec3 Flatten(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
    // The fallback for a (nearly) zero direction, else the rotation looking along it with world up.
    static glm::quat LookRotationOr(glm::vec3 direction, glm::quat fallback);
    // A neighbour of value in a cycle of count indices, either side with equal chance.
    static int32_t GetRandomNumberNear(int32_t value, int32_t count, RandomSource& random = RandomSource::Shared());

private:
    template <class D>
    static void CopyEntries(D& target, const D& source, bool overwrite) {
        for (const auto& [k, v] : source) {
            if (overwrite) {
                target.Set(k, v);
            } else if (!target.ContainsKey(k)) {
                target.Add(k, v);
            }
        }
    }
};

}  // namespace Core
