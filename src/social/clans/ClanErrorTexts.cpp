/*
 * Maps a clan error code to a text key by walking a small constant table: 1707 gives key_0713,
 * while 1 or 1709 falls through to key_0718.
 */
#include "social/clans/ClanErrorTexts.h"

#include <array>
#include <utility>

namespace Quillory::Clans {

namespace {
constexpr std::array<std::pair<int32_t, const char*>, 8> kKeys{{
    {1702, "key_0710"},
    {1703, "key_0711"},
    {1705, "key_0712"},
    {1707, "key_0713"},
    {1708, "key_0714"},
    {1710, "key_0715"},
    {1720, "key_0716"},
    {2400, "key_0717"},
}};
}  // namespace

std::string ClanErrorTexts::KeyFor(int32_t code) {
    for (const auto& [c, key] : kKeys)
        if (c == code) return key;
    return "key_0718";
}

}  // namespace Quillory::Clans
