#pragma once
#include <string>
#include <vector>

namespace Quillory::Hud {

// The end-of-match banner: the winners' names joined by the "and" text, closed by the winners text.
class WinnersBanner {
public:
    static std::string Compose(const std::vector<std::string>& names, const std::string& joinText,
                               const std::string& closingText);
};

}  // namespace Quillory::Hud
