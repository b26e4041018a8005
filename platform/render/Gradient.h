#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Color.h"

namespace Render {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
    bool operator==(const GradientColorKey&) const = default;
};
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    bool operator==(const GradientAlphaKey&) const = default;
};
enum class GradientMode : int32_t { Blend = 0, Fixed = 1 };

// Colour over 0..1 from separate colour and alpha keys; white and opaque without keys.
class Gradient {
public:
    Gradient() = default;
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    Color Evaluate(float time) const;

    GradientMode mode = GradientMode::Blend;
    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

// {"colorKeys": [{"color": [r,g,b], "time": t}], "alphaKeys": [{"alpha": a, "time": t}], "mode": 0}
void from_json(const Engine::Json& j, Gradient& g);

}  // namespace Render
