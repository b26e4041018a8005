/*
 * Formats a condition as short text.
 */
#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// A RequiredValue of 5 ends the text with ": 5]".
std::string GameConditionAbstract::ToString() const {
    return "[" + GameConditionTypeName(settings_.Type) + ": " + std::to_string(settings_.RequiredValue) + "]";
}

}  // namespace Quillory
