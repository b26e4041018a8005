#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Engine {

// A world's game object names and tags, each kept once: most objects are built from templates and
// share their names (a character's bones in every player's copy among them), and tags come from a
// short list in the content.
class ObjectNames {
public:
    // The world's copy of `name`; it stays in place until the world goes.
    const std::string& Intern(std::string_view name);
    // The tag of an object nobody tagged, shared by every world.
    static const std::string& Untagged();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> names_;
};

}  // namespace Engine
