#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Services {

// Desktop stand-in for the native advertising library that the game binds by name: a table of
// entry points (name to function), each call recorded. A test removes a name to act out an
// older library.
class NativeAds {
public:
    static NativeAds& Current();
    NativeAds();

    using Function = std::function<int32_t(int32_t)>;
    std::map<std::string, Function> functions;
    std::vector<std::string> lookups;
    std::vector<std::string> calls;

    // The entry point of that name, or none.
    std::optional<Function> Lookup(const std::string& name);
};

}  // namespace Services
