#pragma once
#include <exception>
#include <string>
#include <type_traits>

#include "platform/engine/Json.h"
#include "progress/data/EnumNumberConverter.h"
#include "progress/data/EnumText.h"

namespace DataSystem {

// Enumerations written by name and read from a name (any letter case) or a number; a read that
// fails yields the value 0 instead of refusing the whole document.
template <Quillory::NamedEnum E>
class ClanEnumJsonConverter {
public:
    static void WriteJson(Engine::Json& j, E value) { j = Quillory::EnumText::Name(value); }
    static E ReadJson(const Engine::Json& j) {
        try {
            return EnumNumberConverter<E>::ReadJson(j);
        } catch (const std::exception&) {
            return static_cast<E>(0);
        }
    }
};

}  // namespace DataSystem
