#pragma once
#include <string>

namespace Quillory {

// One localised text of a version change: the language name and its text.
struct VersionChangeText {
    std::string Locale;
    std::string Text;
};

}  // namespace Quillory
