/*
 * Moves item references between objects, JSON and table cells. JSON strings and single cells go
 * through the same Parse, which undoes ItemParams::ToSaveString, while JSON integers carry only an
 * id. A JSON token of another kind yields a null pointer, whereas Parse always yields an object,
 * even for empty text.
 */
#include "progress/catalog/ItemParamsJsonConverter.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/engine/AnyStyleNumber.h"
#include "progress/data/TableParser.h"

namespace Quillory {

void ItemParamsJsonConverter::WriteJson(Engine::Json& j, const ItemParamsPtr& value) {
    if (!value) {
        j = nullptr;
        return;
    }
    j = value->ToSaveString();
}

ItemParamsPtr ItemParamsJsonConverter::ReadJson(const Engine::Json& j) {
    if (j.is_number_integer()) {
        // nlohmann counts unsigned values as integers too. They are compared as uint64_t, since
        // one above the int64_t range could turn negative and pass the signed test.
        const bool fits = j.is_number_unsigned()
                              ? j.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                              : j.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    j.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) throw std::out_of_range("Value was either too large or too small for an Int32.");
        return ItemParams::Create(static_cast<int32_t>(j.get<int64_t>()));
    }
    if (j.is_string()) return Parse(j.get<std::string>());
    return nullptr;
}

ItemParamsPtr ItemParamsJsonConverter::Parse(const std::optional<std::string>& text) {
    if (!text || text->empty()) return ItemParams::Create(-1);
    std::vector<std::string_view> parts;
    std::string_view rest = *text;
    while (true) {
        const size_t colon = rest.find(':');
        std::string_view part = rest.substr(0, colon);
        // Dropping empty parts shifts later ones forward: "1001::5" gives id 1001 with count 5,
        // not owner 5.
        if (!part.empty()) parts.push_back(part);
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    if (parts.empty()) return ItemParams::Create(-1);
    auto id = Engine::AnyStyleNumber::ParseInt32(parts[0]);
    if (!id) return ItemParams::Create(0);
    auto count = parts.size() > 1 ? Engine::AnyStyleNumber::ParseInt32(parts[1]) : std::nullopt;
    // Without a count the owner is not looked at: "1001:x:7" gives id 1001, count 1, owner 0.
    if (!count) return ItemParams::Create(*id);
    auto owner = parts.size() > 2 ? Engine::AnyStyleNumber::ParseInt32(parts[2]) : std::nullopt;
    auto result = ItemParams::Create(*id, *count);
    if (owner) result->SetOwner(*owner);
    return result;
}

}  // namespace Quillory

namespace DataSystem::Parsing {

ParseResult<Quillory::ItemParamsPtr> ParseRule<Quillory::ItemParamsPtr>::Parse(const std::optional<std::string>& text) {
    return {Quillory::ItemParamsJsonConverter::Parse(text), true};
}

ParseResult<std::vector<Quillory::ItemParamsPtr>> ParseRule<std::vector<Quillory::ItemParamsPtr>>::Parse(
    const std::optional<std::string>& text) {
    // A cell that yields no list becomes an empty vector and still reports success.
    return {TableParser::ParseList<Quillory::ItemParamsPtr>(text).value_or(std::vector<Quillory::ItemParamsPtr>{}), true};
}

}  // namespace DataSystem::Parsing
