/*
 * Converts product lines between ProductParams and JSON. Reading goes from from_json through Read,
 * which hands text to Parse and picks the fields of an object itself; writing goes through ToText,
 * so a line read as an object is written back as text.
 */
#include "progress/catalog/ProductParams.h"

#include <stdexcept>
#include <vector>

#include "platform/engine/AnyStyleNumber.h"

namespace Quillory {

std::optional<ProductParams> ProductParamsJsonConverter::Parse(const std::string& text) {
    std::vector<std::string> parts;
    size_t begin = 0;
    // The bound includes text.size() so that a text ending in a colon, or an empty one, still gets
    // a last pass that finds no further colon and breaks.
    while (begin <= text.size()) {
        const size_t end = text.find(':', begin);
        const std::string part = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // Empty pieces are dropped, so ":Gem::5" reads as Gem with count 5. Pieces after the
        // second are ignored, so a name that itself contains a colon does not survive a write and
        // a read.
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    if (parts.empty()) return std::nullopt;
    ProductParams params;
    params.name = parts[0];
    params.count = parts.size() > 1 ? Engine::AnyStyleNumber::ParseInt32(parts[1]).value_or(1) : 1;
    return params;
}

std::string ProductParamsJsonConverter::ToText(const ProductParams& params) {
    return params.name + ":" + std::to_string(params.count);
}

std::optional<ProductParams> ProductParamsJsonConverter::Read(const Engine::Json& j) {
    if (j.is_string()) return Parse(j.get<std::string>());
    if (j.is_object()) {
        ProductParams params;
        if (auto it = j.find("name"); it != j.end() && it->is_string()) params.name = it->get<std::string>();
        // A missing or non-integer count stays 0 here, while a text without a count gives 1.
        if (auto it = j.find("count"); it != j.end() && it->is_number_integer()) params.count = it->get<int32_t>();
        return params;
    }
    return std::nullopt;
}

void to_json(Engine::Json& j, const ProductParams& params) { j = ProductParamsJsonConverter::ToText(params); }

void from_json(const Engine::Json& j, ProductParams& params) {
    if (!j.is_string() && !j.is_object() && !j.is_null()) {
        throw std::invalid_argument("Expected a product line \"name:count\".");
    }
    // A line that reads as none stays a line without a name: the product factory skips it.
    params = ProductParamsJsonConverter::Read(j).value_or(ProductParams{});
}

}  // namespace Quillory
