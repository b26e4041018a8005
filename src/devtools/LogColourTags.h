#pragma once
#include <string>
#include <string_view>

namespace Quillory {

// The engine's rich-text colour tags turned into the interface toolkit's colour codes, and the
// cut of a long message for the full-information window.
class LogColourTags {
public:
    static constexpr size_t kShownCharacters = 1000;

    // "<color=red>x</color>" → "[FF0000]x[-]", names in any case. A name outside the table, or a tag
    // without its ">", stops the conversion: the text converted so far is returned and `error` says why.
    static std::string Convert(std::string text, std::string* error = nullptr);
    // The hex code of a colour name of the table (lower case), or empty.
    static std::string_view CodeOf(std::string_view lowerName);
    // The first 1000 characters (code points, never a split one) and " ..." when the text is longer.
    static std::string Cut(const std::string& text);
};

}  // namespace Quillory
