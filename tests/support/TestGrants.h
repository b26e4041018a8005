#pragma once
#include <cstdint>

namespace Testing {

// Gives the signed-in player what a test needs in one progress batch of the Test operation, as the
// server would apply it.
void GrantInTestBatch(int32_t itemId, int32_t count);

// Raises the player to the clans' unlock level when below it.
void GrantClansLevel();

}  // namespace Testing
