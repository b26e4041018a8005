/*
 * Asks for a supported substitute for ARGBHalf once, then answers from the result kept in the
 * current World's statics.
 */
#include "visuals/rendering/BloomTextureFormat.h"

#include "platform/engine/World.h"
#include "visuals/rendering/RenderTextureUtils.h"

namespace Quillory {

Render::RenderTextureFormat BloomTextureFormat::argbHalf() {
    auto& s = Engine::World::Current().Statics<BloomTextureFormat>();
    if (!s.computed) {
        s.argbHalf = RenderTextureUtils::GetSupportedFormat(Render::RenderTextureFormat::ARGBHalf);
        s.computed = true;
    }
    return s.argbHalf;
}

}  // namespace Quillory
