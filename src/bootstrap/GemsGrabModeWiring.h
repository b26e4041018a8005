#pragma once

namespace Bootstrap {

// The gems-grab mode's neighbours: its display's parent, the gem throw, the ability points
// receiver, the score table's local player and profile, and the results screen's reward step.
void WireGemsGrabMode();

}  // namespace Bootstrap
