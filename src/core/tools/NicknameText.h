#pragma once
#include <string>

namespace Quillory {

// Nicknames come from other clients through the server: the interface toolkit's markup (colours,
// styles, links) is removed before one is shown, so no client can inject formatting.
class NicknameText {
public:
    static std::string StripMarkup(const std::string& text);
    // Whether "[...]" (without the brackets) is a markup tag of the toolkit.
    static bool IsMarkupTag(const std::string& inner);
};

}  // namespace Quillory
