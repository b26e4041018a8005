#pragma once
#include <string>
#include <typeinfo>

namespace Engine {

// Dotted full name of a type ("Quillory.RuntimeEventManager"), as the game's logs print it.
std::string DemangledName(const std::type_info& info);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = DemangledName(typeid(T));  // immutable once computed
    return name;
}

}  // namespace Engine
