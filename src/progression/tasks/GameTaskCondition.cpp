/*
 * Builds the readable form of a condition from its settings alone: HasItem with value 12 gives
 * "[HasItem: 12]".
 */
#include "progression/tasks/GameTaskCondition.h"

namespace Quillory {

std::string GameTaskCondition::ToString() const {
    return "[" + EnumText::Name(settings_.type) + ": " + std::to_string(settings_.value) + "]";
}

}  // namespace Quillory
