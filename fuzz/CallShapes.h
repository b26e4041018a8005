#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ByteReader.h"

namespace Fuzz {

// The shape of an honest remote call: its code, a fixed first value where the call carries one (a
// kind or a sub-code), then its fields by type.
enum class Field : uint8_t { Int, Id, Text, Vector3, Quaternion, Bool, Float, Double };

struct CallShape {
    uint8_t code;
    std::optional<int32_t> first;
    std::vector<Field> fields;
};

// Small integers most of the time (ids, kinds, counts), any integer otherwise.
inline int32_t SmallInt(ByteReader& in) {
    const uint8_t b = in.Byte();
    return b < 224 ? static_cast<int32_t>(b % 20) - 2 : in.Raw<int32_t>();
}

// A known player id most of the time, any text otherwise.
inline std::string Id(ByteReader& in, std::span<const std::string> ids) {
    const uint8_t b = in.Byte();
    return b < 240 && !ids.empty() ? ids[b % ids.size()] : in.String();
}

// The call's values, fields read from the input; then at most one value dropped, added or replaced.
inline RealtimeList HonestArgs(ByteReader& in, const CallShape& shape, std::span<const std::string> ids) {
    RealtimeList args;
    if (shape.first) args.emplace_back(*shape.first);
    for (Field f : shape.fields) {
        switch (f) {
            case Field::Int: args.emplace_back(SmallInt(in)); break;
            case Field::Id: args.emplace_back(Id(in, ids)); break;
            case Field::Text: args.emplace_back(in.String()); break;
            case Field::Vector3: args.emplace_back(in.Vector3()); break;
            case Field::Quaternion: {
                const float w = in.Float(), x = in.Float(), y = in.Float(), z = in.Float();
                args.emplace_back(glm::quat(w, x, y, z));
                break;
            }
            case Field::Bool: args.emplace_back((in.Byte() & 1) != 0); break;
            case Field::Float: args.emplace_back(in.Float()); break;
            case Field::Double: args.emplace_back(in.Double()); break;
        }
    }
    in.Mutate(args);
    return args;
}

}  // namespace Fuzz
