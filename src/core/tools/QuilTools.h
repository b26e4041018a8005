#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <tsl/ordered_map.h>

#include "core/tools/RandomSource.h"
#include "core/tools/SeededRandom.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace Gui {
class Widget;
}

namespace Engine {
class Behaviour;
class GameObject;
class Object;
class Transform;
}  // namespace Engine

namespace Core {

// Small utilities every subsystem calls: activation, layers and transform resets, angle and
// flat-distance maths, colour parsing, JSON to plain values, typed copies through JSON,
// shuffling and the type registry behind FindType.
class QuilTools {
public:
    struct Statics {
        tsl::ordered_map<std::string, std::type_index> knownTypes;
    };

    // Scene objects and transforms; a null argument does nothing.
    static void SetActive(Engine::GameObject* object, bool active);
    static void SetActive(Engine::Behaviour* component, bool active);
    static void SetActive(Engine::Transform* transform, bool active);
    static void SetLayerRecursively(Engine::GameObject* object, int32_t layer);
    // Every descendant (not the transform's own object) takes the named physics layer.
    static void SetChildrenLayer(Engine::Transform* transform, const std::string& layerName);
    static void ResetObject(Engine::GameObject* object, Engine::Transform* parent, bool resetScale);
    static void ResetLocal(Engine::Transform* transform);
    static Engine::GameObject* GetHighestParent(Engine::Transform* transform);
    static std::string RemoveCloneSuffix(const std::optional<std::string>& text);
    static std::optional<std::string> NameNoClone(const Engine::Object* object);

    // Whether a screen point lies within the screen projection of the rectangle's bottom-left and
    // top-right corners, borders included; false without a rectangle or an interface camera.
    static bool TouchInRect(const Platform::Touch& touch, const Gui::Widget* rect);
    static bool ScreenPositionInRect(glm::vec2 position, const Gui::Widget* rect);

    // Maths (degrees, y up).
    static float WrapAngle(float angle);
    static float ClampAngle(float angle, float min, float max);
    static float FlatDistance(glm::vec3 a, glm::vec3 b) { return std::sqrt(FlatSqrDistance(a, b)); }
    static float FlatSqrDistance(glm::vec3 a, glm::vec3 b) {
        const float dx = a.x - b.x, dz = a.z - b.z;
        return dx * dx + dz * dz;
    }
    static glm::vec3 Offset(glm::vec3 a, glm::vec3 b) { return a + b; }
    // Stable sort by ascending flat distance of positionOf(element) to point; returns the list.
    template <class T, class P>
    static std::vector<T>& SortByFlatDistance(std::vector<T>& list, glm::vec3 point, P&& positionOf) {
        std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) {
            return FlatSqrDistance(positionOf(a), point) < FlatSqrDistance(positionOf(b), point);
        });
        return list;
    }

    // "#FF8000", "0xFF000080", "00FF00": red, green, blue and an optional alpha byte. Throws
    // std::invalid_argument for fewer than six digits or a non-hexadecimal digit.
    static glm::vec4 ParseColor(const std::string& text);
    static glm::vec4 WithAlpha(glm::vec4 colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

    // JSON text to plain dictionaries: an object gives one, an array of objects one each, any
    // other top-level value none. Malformed JSON and a non-object array element throw.
    static std::vector<Engine::Json> JsonToDictionaryList(const std::optional<std::string>& text);
    static Engine::Json JsonToDictionary(const std::optional<std::string>& text);
    static Engine::Json JsonObjectToDictionary(const Engine::Json* object);
    // Integers become 64-bit, objects plain dictionaries, arrays arrays of plain values.
    static Engine::Json JsonValueToPlain(const Engine::Json& value);
    // Entries whose value's text is "true" or "false" (any case, white space around).
    static tsl::ordered_map<std::string, bool> ToBoolDictionary(const Engine::Json& dictionary);

    // A typed record through its JSON form; nullopt (with a logged error) when it cannot be read.
    template <class T>
    static std::optional<T> DeepCopy(const T* value) {
        if (!value) return std::nullopt;
        return DictionaryToObject<T>(Engine::Json(*value));
    }
    template <class T>
    static std::optional<T> DictionaryToObject(const Engine::Json& dictionary) {
        try {
            return Engine::JsonText::Parse(dictionary.dump()).get<T>();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
            return std::nullopt;
        }
    }
    template <class T>
    static Engine::Json ObjectToDictionary(const T* value) {
        auto list = ObjectToDictionaryList(value);
        return list.empty() ? Engine::Json::object() : list.front();
    }
    template <class T>
    static std::vector<Engine::Json> ObjectToDictionaryList(const T* value) {
        if (!value) return {};
        std::string text;
        try {
            text = Engine::Json(*value).dump();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
            return {};
        }
        return JsonToDictionaryList(text);
    }

    // In place: n from the count down, swap a draw in [0, n) with n - 1. A seed gives its own
    // generator, otherwise the given (shared) source is used.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<int32_t> seed = std::nullopt,
                        RandomSource& shared = RandomSource::Shared()) {
        std::optional<SeededRandom> seeded;
        if (seed) seeded.emplace(static_cast<uint32_t>(*seed));
        RandomSource& random = seeded ? static_cast<RandomSource&>(*seeded) : shared;
        size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<size_t>(random.Next(static_cast<int32_t>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    // The default value for a null list; the list must not be empty.
    template <class T>
    static T RandomElement(const std::vector<T>* list, RandomSource& random = RandomSource::Shared()) {
        if (!list) return T{};
        if (list->size() == 1) return list->front();
        return (*list)[static_cast<size_t>(random.Range(0, static_cast<int32_t>(list->size())))];
    }
    // A clip other than the previous pick where possible; lastIndex is read and written back.
    template <class T>
    static const T& RandomClip(const std::vector<T>& clips, int32_t& lastIndex,
                               RandomSource& random = RandomSource::Shared()) {
        const auto count = static_cast<int32_t>(clips.size());
        int32_t lo = 0, hi = count;
        if (lastIndex < 0) {
        } else if (lastIndex >= count - 1) {
            hi = count - 1;
        } else if (lastIndex == 0) {
            lo = 1;
        } else if (random.Range(0, 2) == 1) {
            hi = lastIndex;
        } else {
            lo = lastIndex + 1;
        }
        lastIndex = random.Range(lo, hi);
        return clips.at(static_cast<size_t>(lastIndex));
    }

    static std::string CountryOrDefault(const std::optional<std::string>& code);
    static std::string DigitsAndDots(const std::string& text);

    // Known types by full dotted name ("Quillory.FeatureLogger"); nothing else can be named.
    template <class T>
    static void RegisterType(const std::string& fullName) {
        Engine::World::Current().Statics<QuilTools>().knownTypes.insert_or_assign(fullName, std::type_index(typeid(T)));
    }
    static std::optional<std::type_index> FindType(const std::string& fullName);
};

}  // namespace Core
