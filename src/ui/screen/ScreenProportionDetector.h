#pragma once
#include <cstdint>

#include "ui/screen/ScreenProportion.h"

namespace Quillory::UI {

class ScreenProportionDetector {
public:
    // The class of the current screen; never None.
    static ScreenProportion GetScreenProportion();
    static ScreenProportion Classify(int32_t width, int32_t height);
};

}  // namespace Quillory::UI
