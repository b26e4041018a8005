#include "Legal.h"

namespace Quillory {
namespace {

// A helper of this file only; HelperB.cpp has its own.
struct Helper {
    int a = 0;
};

}  // namespace

int UseHelperA() {
    struct Local {  // local to a function: not looked at
        int x = 1;
    };
    return Helper{}.a + Local{}.x;
}

}  // namespace Quillory
