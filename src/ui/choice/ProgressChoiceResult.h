/*
 * Outcome of the choice; both flags are false until a side is picked.
 */
#pragma once

namespace Quillory {

struct ProgressChoiceResult {
    bool UseLocal = false;
    bool UseServer = false;
};

}  // namespace Quillory
