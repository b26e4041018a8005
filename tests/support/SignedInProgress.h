#pragma once
#include <cstdint>

#include "support/TestWorld.h"

namespace Testing {

// A world with a signed-in player "p1", a coroutine runner, the encrypted store, slot commands
// served by a fully synchronised progress stream, the inventory and empty progress slots.
class SignedInProgress {
public:
    // False when the store could not start.
    static bool Start(TestWorld& tw, int64_t installTime = 7);
};

}  // namespace Testing
