#pragma once

namespace Bootstrap {

// The tutorial and gem-grab bots' links: the mode controller's match-running answer, the
// first-steps tutorial's brain, and what the tutorial brain reads of the scene.
void WireTutorialBots();

}  // namespace Bootstrap
