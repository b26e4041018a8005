/*
 * Joins winners' names into one line: "Ann" and "Bob" with "and" and "win" give "Ann and Bob win";
 * without names only a space and the closing text remain.
 */
#include "modes/hud/WinnersBanner.h"

namespace Quillory::Hud {

std::string WinnersBanner::Compose(const std::vector<std::string>& names, const std::string& joinText,
                                   const std::string& closingText) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += " " + joinText + " ";
        text += names[i];
    }
    return text + " " + closingText;
}

}  // namespace Quillory::Hud
