#pragma once
#include <cstdint>

namespace Quillory {

// A tutorial message shown in a match: counted in the local preferences under its key and reported
// to analytics (event 40) with the count, its kind and the started tutorials, in one batch.
class TutorialHintReport {
public:
    // The new count.
    static int32_t CountShown(const char* countKey, int32_t kind);
};

}  // namespace Quillory
