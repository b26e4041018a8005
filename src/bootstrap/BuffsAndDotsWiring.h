#pragma once

namespace Bootstrap {

// Links the players' damage path to their active abilities' damage hook (shield, dodge).
void WireBuffsAndDots();

}  // namespace Bootstrap
