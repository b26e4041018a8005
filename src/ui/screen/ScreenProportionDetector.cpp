/*
 * Sorts a screen into a shape class by height over width, testing from the tallest down so that
 * the first threshold met decides.
 */
#include "ui/screen/ScreenProportionDetector.h"

#include "platform/engine/Screen.h"

namespace Quillory::UI {

ScreenProportion ScreenProportionDetector::GetScreenProportion() {
    return Classify(Engine::Screen::width(), Engine::Screen::height());
}

ScreenProportion ScreenProportionDetector::Classify(int32_t width, int32_t height) {
    // The casts matter: 1920 / 1080 in integers is 1, while here it is 1.78 and gives AR_16x9.
    const float r = static_cast<float>(height) / static_cast<float>(width);
    if (r > 2.1f) return ScreenProportion::AR_iPhoneX;
    if (r > 1.9f) return ScreenProportion::AR_2x1;
    if (r >= 1.71f) return ScreenProportion::AR_16x9;
    if (r >= 1.59f) return ScreenProportion::AR_16x10;
    return ScreenProportion::AR_4x3;
}

}  // namespace Quillory::UI
