#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Json.h"

namespace Engine {
class Component;
class GameObject;
class Transform;
}  // namespace Engine

namespace Quillory {

// Reading values out of decoded server dictionaries, and small helpers every server-facing feature uses.
class SocketDataUtils {
public:
    // Typed reads: a missing dictionary or key gives false and the default value; a value of another
    // type is converted the invariant way (numbers to integers rounding half to even, "true" to a
    // boolean, numbers to text); a failed conversion gives false and the default value. A stored
    // null reads as none for text and dictionaries (true) and fails for numbers and booleans.
    static bool TryGetValue(const Engine::Json* dict, std::string_view key, bool& out);
    static bool TryGetValue(const Engine::Json* dict, std::string_view key, int32_t& out);
    static bool TryGetValue(const Engine::Json* dict, std::string_view key, int64_t& out);
    static bool TryGetValue(const Engine::Json* dict, std::string_view key, double& out);
    static bool TryGetValue(const Engine::Json* dict, std::string_view key, std::optional<std::string>& out);
    // A nested dictionary; null reads as none (a null pointer, true).
    static bool TryGetValue(const Engine::Json* dict, std::string_view key, const Engine::Json*& out);
    static bool TryGetValue(const Engine::Json& dict, std::string_view key, int32_t& out) {
        return TryGetValue(&dict, key, out);
    }

    // Any number style (thousands separators, parentheses, leading or trailing sign, white space).
    static bool TryParseInt(std::string_view text, int32_t& out);

    // A copy with the same entries; an empty dictionary for a missing argument.
    static Engine::Json ToObjectKeyDictionary(const Engine::Json* dict);

    // Fisher-Yates from the last position down; `next(k)` draws uniformly from 0..k-1.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& items, const std::function<int32_t(int32_t)>& next) {
        std::vector<T> list = items;
        for (size_t k = list.size(); k > 1; --k) {
            const auto j = static_cast<size_t>(next(static_cast<int32_t>(k)));
            std::swap(list[k - 1], list[j]);
        }
        return list;
    }
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& items) {
        return Shuffle(items, [](int32_t k) { return NextRandom(k); });
    }
    // A draw from 0..maxExclusive-1 from the world's shared random source.
    static int32_t NextRandom(int32_t maxExclusive);
    static std::mt19937& Random();

    static void SetIf(Engine::Json* dict, const std::function<bool()>& predicate, const std::string& key,
                      Engine::Json value) {
        if (dict && predicate()) (*dict)[key] = std::move(value);
    }
    template <class T, class F>
    static void ForEach(const T& sequence, F&& action) {
        for (const auto& e : sequence) action(e);
    }
    template <class T, class F>
    static auto IfPresent(const std::optional<T>& value, F&& fn) -> std::optional<decltype(fn(*value))> {
        if (!value) return std::nullopt;
        return fn(*value);
    }
    static int32_t Identity(int32_t v) { return v; }
    static bool False() { return false; }
    static bool IsPositive(int32_t v) { return v > 0; }
    static bool HasAllFlags(int64_t value, int64_t mask) { return (value & mask) == mask; }

    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static int64_t UnixNowSeconds();
    // A broken-down date and time taken as UTC.
    static int64_t TotalSeconds(const std::tm& utc);

    // Two lower-case hex digits per byte; std::invalid_argument for a missing array, std::out_of_range
    // naming "offset" or "length" for a bad range.
    static std::string ToHex(const std::vector<uint8_t>* bytes, int32_t offset, int32_t length);
    // Each UTF-16 code unit of the text plus the signed shift.
    static std::u16string CaesarShift(const std::optional<std::string>& text, int32_t shift);

    // The text in chunks of 1000 characters, each as "{0} [{1}/{2}]".
    static void LogLong(std::string_view text);
    static void LogLongWarning(std::string_view text);
    static void LogLongError(std::string_view text);

    static void SetActive(Engine::GameObject* go, bool active);
    static void SetActiveOfTransform(Engine::Transform* t, bool active);
    static void SetActiveOf(Engine::Component* c, bool active);
    // The layer on the object and every descendant; objects on `excepted` keep theirs.
    static void SetLayer(Engine::GameObject* go, int32_t layer, std::optional<int32_t> excepted = std::nullopt);

    // Instantiates the template at `path` under `parent` with an identity local pose; null with a
    // logged error when the template is missing.
    static Engine::GameObject* InstantiateTemplate(const std::string& path, Engine::Transform* parent,
                                                   bool takeParentLayer = false,
                                                   std::optional<int32_t> excepted = std::nullopt);
    template <class T>
    static T* InstantiateTemplate(const std::string& path, Engine::Transform* parent, bool takeParentLayer = false,
                                  std::optional<int32_t> excepted = std::nullopt);

private:
    enum class Level { Log, Warning, Error };
    static void LogChunks(std::string_view text, Level level);
    static void LogMissingComponent(const std::string& path, const std::string& type);
    static std::string ComponentTypeName(const std::type_info& t);
};

// The same typed reads, for code outside the socket layer.
class DictionaryUtils {
public:
    template <class T>
    static bool TryGetValue(const Engine::Json* dict, std::string_view key, T& out) {
        return SocketDataUtils::TryGetValue(dict, key, out);
    }
};

}  // namespace Quillory

#include "platform/engine/GameObject.h"

template <class T>
T* Quillory::SocketDataUtils::InstantiateTemplate(const std::string& path, Engine::Transform* parent,
                                                       bool takeParentLayer, std::optional<int32_t> excepted) {
    Engine::GameObject* go = InstantiateTemplate(path, parent, takeParentLayer, excepted);
    if (!go) return nullptr;
    T* c = go->GetComponent<T>();
    if (!c) LogMissingComponent(path, ComponentTypeName(typeid(T)));
    return c;
}
