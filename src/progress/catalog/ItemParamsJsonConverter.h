#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Json.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {

// Item references in JSON: written as their save text, read from an integer id or a text.
class ItemParamsJsonConverter {
public:
    template <class T>
    static constexpr bool CanConvert() {
        return std::is_same_v<std::remove_cvref_t<T>, ItemParams> || std::is_same_v<std::remove_cvref_t<T>, ItemParamsPtr>;
    }
    static constexpr bool CanRead() { return true; }
    static constexpr bool CanWrite() { return true; }

    // The save text as a JSON string; null for no reference.
    static void WriteJson(Engine::Json& j, const ItemParamsPtr& value);
    // An integer gives a reference with that id, a string its parse; other tokens give none. An
    // integer outside 32 bits fails the read.
    static ItemParamsPtr ReadJson(const Engine::Json& j);

    // "id[:count[:owner]]"; empty parts are dropped. No text gives id -1, a first part that is no
    // number id 0; a count or owner that does not parse is left at its default.
    static ItemParamsPtr Parse(const std::optional<std::string>& text);
    static ItemParamsPtr Parse(const std::string& text) { return Parse(std::optional<std::string>(text)); }
    static ItemParamsPtr Parse(const char* text) { return Parse(std::optional<std::string>(text ? std::optional<std::string>(text) : std::nullopt)); }
};

}  // namespace Quillory

namespace nlohmann {
template <>
struct adl_serializer<Quillory::ItemParamsPtr> {
    static void to_json(ordered_json& j, const Quillory::ItemParamsPtr& p) { Quillory::ItemParamsJsonConverter::WriteJson(j, p); }
    static void from_json(const ordered_json& j, Quillory::ItemParamsPtr& p) { p = Quillory::ItemParamsJsonConverter::ReadJson(j); }
};
}  // namespace nlohmann
