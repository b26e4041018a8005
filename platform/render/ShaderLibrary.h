#pragma once
#include <cstdint>
#include <set>
#include <string>

namespace Render {

// The shaders the current world can find by name (the headless stand-in for the engine's lookup).
class ShaderLibrary {
public:
    struct Statics {
        std::set<std::string> names;
        int64_t lookups = 0;
    };
    static void Add(const std::string& name);
    // True when a shader of that name exists; every call counts as one engine lookup.
    static bool Find(const std::string& name);
    static int64_t LookupCount();
};

}  // namespace Render
