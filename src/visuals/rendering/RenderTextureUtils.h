#pragma once
#include <glm/glm.hpp>

#include "platform/render/RenderTexture.h"
#include "platform/ui/Texture.h"

namespace Quillory {

// Sizes and formats of off-screen textures chosen from the screen and the platform's support.
class RenderTextureUtils {
public:
    // Short side n, long side n times the screen's long over short side (truncated).
    static glm::ivec2 GetScreenResolution(int32_t n);
    static glm::vec2 GetTextureScreenScale(const Gui::TexturePtr& texture);
    static bool SupportsRenderToFloatTexture();
    static bool IsHalfFormat(Render::RenderTextureFormat format);
    static Render::RenderTextureFormat ToFloatFormat(Render::RenderTextureFormat format);
    // Falls back from a format the platform cannot render into toward a wider one.
    static Render::RenderTextureFormat GetSupportedFormat(Render::RenderTextureFormat format);
};

}  // namespace Quillory
