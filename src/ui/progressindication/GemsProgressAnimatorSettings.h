/*
 * Pairs a fill fraction with the animator trigger announced there.
 */
#pragma once
#include <string>

namespace Quillory::UI {

struct GemsProgressAnimatorSettings {
    float progressValue = 1.0f;
    std::string animatorParamater;
};

}  // namespace Quillory::UI
