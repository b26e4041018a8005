/*
 * Holds the state that describes a sprite: its name, drawing type, fill, gradient and texture. The
 * setters just store their values and raise no event, so code that needs to react to a change must
 * be told separately.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"

namespace Gui {

enum class SpriteType : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
enum class FillDirection : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// An atlas sprite by name, with fill amount and an optional vertical gradient.
class Sprite : public Widget {
public:
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(const std::string& n) { spriteName_ = n; }
    float fillAmount() const { return fillAmount_; }
    // Clamped on entry, so 1.3 is stored as 1 and readers can rely on the range 0..1.
    void SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;
    bool applyGradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom{0.7f, 0.7f, 0.7f, 1.0f};
    const TexturePtr& mainTexture() const { return mainTexture_; }
    // The sprite shares ownership of the texture, which is null until one is set.
    void SetMainTexture(TexturePtr t) { mainTexture_ = std::move(t); }

private:
    std::string spriteName_;
    float fillAmount_ = 1.0f;
    TexturePtr mainTexture_;
};

}  // namespace Gui
