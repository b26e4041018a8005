#pragma once
#include <cstdint>
#include <string>

namespace Quillory::Clans {

// The localisation key shown for a clan error code; the client's own failure (1) and every code
// without an entry share the generic text.
class ClanErrorTexts {
public:
    static constexpr int32_t kOwnFailure = 1;
    static std::string KeyFor(int32_t code);
};

}  // namespace Quillory::Clans
