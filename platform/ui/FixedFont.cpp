/*
 * Splits UTF-8 text into characters and wraps it to a width counted in characters, not bytes. Wrap
 * handles each newline-separated paragraph on its own and uses Characters to measure it, so a
 * multi-byte character is never broken across lines.
 */
#include "platform/ui/FixedFont.h"

namespace Gui {

std::vector<std::string> FixedFont::Characters(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, for example 0xC3 for two bytes. A stray byte counts as
        // one character, so the loop still advances.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > text.size()) n = text.size() - i;
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::vector<std::string> FixedFont::Wrap(std::string_view text, int32_t maxChars) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        // Empty text yields one empty line, and a trailing newline adds one.
        const size_t nl = text.find('\n', start);
        const std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        const auto chars = Characters(para);
        if (maxChars <= 0 || static_cast<int32_t>(chars.size()) <= maxChars) {
            lines.emplace_back(para);
        } else {
            size_t pos = 0;
            while (pos < chars.size()) {
                // At 8 characters, "hello big world" wraps to "hello", "big" and "world", as "big
                // world" needs 9.
                size_t end = std::min(chars.size(), pos + static_cast<size_t>(maxChars));
                if (end < chars.size()) {
                    // Break after the last space inside the line when there is one.
                    size_t brk = end;
                    while (brk > pos && chars[brk] != " " && chars[brk - 1] != " ") --brk;
                    // With no space to break at, the word is cut at maxChars.
                    if (brk > pos) end = brk;
                }
                std::string line;
                for (size_t k = pos; k < end; ++k) line += chars[k];
                while (!line.empty() && line.back() == ' ') line.pop_back();
                lines.push_back(std::move(line));
                pos = end;
                while (pos < chars.size() && chars[pos] == " ") ++pos;
            }
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace Gui
