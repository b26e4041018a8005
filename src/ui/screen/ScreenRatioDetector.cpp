/*
 * Classifies the screen by height over width, checking the narrowest shapes first so that each
 * later test only sees smaller ratios.
 */
#include "ui/screen/ScreenRatioDetector.h"

#include "platform/engine/Screen.h"

namespace Quillory::UI {

AspectRatio AspectRatioDetector::GetAspectRatio() {
    return Classify(Engine::Screen::width(), Engine::Screen::height());
}

AspectRatio AspectRatioDetector::Classify(int32_t width, int32_t height) {
    const float r = static_cast<float>(height) / static_cast<float>(width);
    if (r > 2.1f) return AspectRatio::AR_iPhoneX;
    if (r > 1.9f) return AspectRatio::AR_2x1;
    if (r >= 1.71f) return AspectRatio::AR_16x9;
    // 1280 by 800 gives 1.6 and lands here; 1024 by 768 gives 1.33 and falls through.
    if (r >= 1.59f) return AspectRatio::AR_16x10;
    return AspectRatio::AR_4x3;
}

}  // namespace Quillory::UI
