#pragma once

namespace Bootstrap {

// The mobs' head bars come from the match interface's pooled containers and their hits float as
// numbers.
void WireMobVisuals();

}  // namespace Bootstrap
