#pragma once

namespace Bootstrap {

// The bots' settings, character bands, developer settings, registry and points of interest, and
// the navigation mesh of a map that has bot points, built when it loads.
void WireBotFoundations();

}  // namespace Bootstrap
