#pragma once
#include <cstdint>

#include "ui/screen/ScreenRatio.h"

namespace Quillory::UI {

class AspectRatioDetector {
public:
    // The class of the current screen; never None.
    static AspectRatio GetAspectRatio();
    static AspectRatio Classify(int32_t width, int32_t height);
};

}  // namespace Quillory::UI
