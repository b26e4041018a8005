#pragma once
#include <string>

namespace Quillory::Player {

// Cleans a nickname before it is kept: other players read it. The word filter, which sits above
// this layer, registers itself.
class INicknameFilter {
public:
    virtual ~INicknameFilter() = default;
    virtual std::string Filter(const std::string& nickname) const = 0;
};

}  // namespace Quillory::Player
