#pragma once
#include <string>
#include <unordered_set>

namespace Engine {

// The tags of one world's objects, one copy of each: tags come from a short list in the content,
// and every client world holds thousands of objects that would each keep their own copy.
class TagNames {
public:
    // The world's copy of `tag`; it stays in place until the world goes.
    const std::string& Intern(std::string tag);
    // The tag of an object nobody tagged, shared by every world.
    static const std::string& Untagged();

private:
    std::unordered_set<std::string> names_;
};

}  // namespace Engine
