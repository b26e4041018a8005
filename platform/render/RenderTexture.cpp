/*
 * Creates temporary render textures and keeps the number in use in the current world's
 * RenderRecord.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/RenderRecord.h"

namespace Render {

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int32_t w, int32_t h, int32_t depthBits, RenderTextureFormat f) {
    ++RenderRecord::Current().temporariesInUse;
    return std::make_shared<RenderTexture>(w, h, depthBits, f);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    // The flag makes a second release do nothing, so each texture lowers the count at most once.
    if (!texture || texture->released) return;
    texture->released = true;
    --RenderRecord::Current().temporariesInUse;
}

bool RenderTexture::SupportsFormat(RenderTextureFormat f) { return RenderRecord::Current().unsupportedFormats.count(f) == 0; }

}  // namespace Render
