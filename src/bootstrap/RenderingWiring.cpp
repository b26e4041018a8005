/*
 * Runs the start-up shader warm-up directly and stores no callbacks.
 */
#include "bootstrap/RenderingWiring.h"

#include "visuals/rendering/ShadersWarmup.h"

namespace Bootstrap {

void WireRendering() { Quillory::ShadersWarmup::StartupShadersWarmup(); }

}  // namespace Bootstrap
