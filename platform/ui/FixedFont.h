#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Gui {

// The deterministic font metric of the headless tree: every character advances half the font
// size (at least 1), and a line is as high as the font size.
class FixedFont {
public:
    static int32_t Advance(int32_t fontSize) { return fontSize / 2 > 0 ? fontSize / 2 : 1; }
    static int32_t LineHeight(int32_t fontSize) { return fontSize > 0 ? fontSize : 1; }
    // The text cut into whole UTF-8 characters.
    static std::vector<std::string> Characters(std::string_view text);
    // Lines of at most maxChars characters (breaking at spaces where a word fits); maxChars <= 0 keeps
    // only the explicit line breaks.
    static std::vector<std::string> Wrap(std::string_view text, int32_t maxChars);
    static int32_t Length(std::string_view text) { return static_cast<int32_t>(Characters(text).size()); }
};

}  // namespace Gui
