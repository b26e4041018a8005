#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory {

// One product line of an offer definition: the product's name in the product catalogue and how
// many of it the offer gives. Its JSON form is the text "name:count" (ProductParamsJsonConverter).
struct ProductParams {
    std::string name;
    int32_t count = 0;
};

// Reads and writes product lines as "name:count".
class ProductParamsJsonConverter {
public:
    // None for an empty text or one without a name; a count that does not read is 1.
    static std::optional<ProductParams> Parse(const std::string& text);
    static std::string ToText(const ProductParams& params);
    // A text in the converter's form; an object {"name", "count"} is read too.
    static std::optional<ProductParams> Read(const Engine::Json& j);
};

void to_json(Engine::Json& j, const ProductParams& params);
void from_json(const Engine::Json& j, ProductParams& params);

}  // namespace Quillory
