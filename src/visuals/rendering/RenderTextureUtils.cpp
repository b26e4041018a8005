/*
 * Derives texture sizes from the current screen and picks formats by asking the platform what it
 * supports. The format helpers build on each other: GetSupportedFormat uses IsHalfFormat and
 * ToFloatFormat while it widens a request step by step.
 */
#include "visuals/rendering/RenderTextureUtils.h"

#include <algorithm>

#include "platform/engine/Screen.h"

namespace Quillory {

using F = Render::RenderTextureFormat;

glm::ivec2 RenderTextureUtils::GetScreenResolution(int32_t n) {
    const int32_t w = Engine::Screen::width(), h = Engine::Screen::height();
    const int32_t shortSide = std::min(w, h), longSide = std::max(w, h);
    // On a 2048 by 1024 screen, n = 256 gives 256 * 2 = 512, so the result is 512 by 256. A zero
    // short side yields n for both sides.
    const int32_t scaled = shortSide > 0 ? static_cast<int32_t>(static_cast<float>(n) * (static_cast<float>(longSide) / static_cast<float>(shortSide))) : n;
    return w > h ? glm::ivec2(scaled, n) : glm::ivec2(n, scaled);
}

glm::vec2 RenderTextureUtils::GetTextureScreenScale(const Gui::TexturePtr& texture) {
    // A missing or empty texture gets the neutral scale, which also avoids dividing by zero.
    if (!texture || texture->width <= 0 || texture->height <= 0) return {1, 1};
    return {static_cast<float>(Engine::Screen::width()) / static_cast<float>(texture->width),
            static_cast<float>(Engine::Screen::height()) / static_cast<float>(texture->height)};
}

bool RenderTextureUtils::SupportsRenderToFloatTexture() {
    return Render::RenderTexture::SupportsFormat(F::ARGBFloat) || Render::RenderTexture::SupportsFormat(F::ARGBHalf);
}

bool RenderTextureUtils::IsHalfFormat(F format) { return format == F::ARGBHalf || format == F::RGHalf || format == F::RHalf; }

F RenderTextureUtils::ToFloatFormat(F format) {
    switch (format) {
        case F::ARGBHalf: return F::ARGBFloat;
        case F::RGHalf: return F::RGFloat;
        case F::RHalf: return F::RFloat;
        default: return format;
    }
}

// Each pass either returns or moves to a wider format, so the loop ends at four channels at the
// latest. That last format is returned even if unsupported. With no half formats and only
// ARGBFloat available, RHalf becomes RFloat, then RGFloat, then ARGBFloat.
F RenderTextureUtils::GetSupportedFormat(F format) {
    for (;;) {
        if (IsHalfFormat(format) && !Render::RenderTexture::SupportsFormat(F::ARGBHalf)) format = ToFloatFormat(format);
        const bool narrow = format == F::RGFloat || format == F::RGHalf || format == F::RFloat || format == F::RHalf;
        if (Render::RenderTexture::SupportsFormat(format) || !narrow) return format;
        switch (format) {
            case F::RGFloat: format = F::ARGBFloat; break;
            case F::RGHalf: format = F::ARGBHalf; break;
            case F::RFloat: format = F::RGFloat; break;
            default: format = F::RGHalf; break;  // RHalf
        }
    }
}

}  // namespace Quillory
