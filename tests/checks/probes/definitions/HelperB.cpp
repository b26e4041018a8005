#include "Legal.h"

namespace Quillory {
namespace {

// A helper of this file only; HelperA.cpp has its own.
struct Helper {
    const char* b = "}";
};

}  // namespace

int UseHelperB() {
    struct Local {  // local to a function: not looked at
        int y = 2;
    };
    return Local{}.y + (Helper{}.b[0] == '}' ? 1 : 0);
}

}  // namespace Quillory
