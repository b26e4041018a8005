/*
 * Converts an interval to and from its from-to text.
 */
#include "core/tools/IntInterval.h"

#include <limits>
#include <vector>

#include "platform/engine/NumberConvert.h"

namespace ZAZozidur {

std::optional<IntInterval> IntInterval::Parse(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::vector<std::string_view> pieces;
    std::string_view s = *text;
    for (size_t start = 0;;) {
        const size_t dash = s.find('-', start);
        // Even a text without a dash yields one piece, so pieces[0] exists; a dash at the end adds
        // an empty last piece.
        pieces.push_back(s.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    const int32_t from =
        Engine::ParseIntegerAnyStyle<int32_t>(pieces[0]).value_or(std::numeric_limits<int32_t>::min());
    if (pieces.size() == 1) return IntInterval(from, from);
    // Pieces after the second are ignored: 1-2-3 gives [1, 2]. The bounds are not put in order, so
    // 10-5 contains no value.
    const int32_t to = Engine::ParseIntegerAnyStyle<int32_t>(pieces[1]).value_or(std::numeric_limits<int32_t>::max());
    return IntInterval(from, to);
}

std::string IntInterval::ToString() const { return std::to_string(_from) + DELIMER + std::to_string(_to); }

}  // namespace ZAZozidur
