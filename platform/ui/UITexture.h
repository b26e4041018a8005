#pragma once
#include <algorithm>
#include <map>
#include <string>

#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"

namespace Gui {

// A widget that draws a whole texture.
class UITexture : public Widget {
public:
    const TexturePtr& mainTexture() const { return mainTexture_; }
    void SetMainTexture(TexturePtr t) { mainTexture_ = std::move(t); }
    // Sizes the widget to the texture.
    void MakePixelPerfect() {
        if (mainTexture_) SetDimensions(mainTexture_->width, mainTexture_->height);
    }

    // The drawn part, 0 to 1, when the texture is drawn filled (radial timers, draining buttons).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

    // Float parameters of the texture's material ("_Saturation" and the like); 0 when unset.
    float MaterialFloat(const std::string& name) const {
        auto it = materialFloats_.find(name);
        return it == materialFloats_.end() ? 0.0f : it->second;
    }
    void SetMaterialFloat(const std::string& name, float value) { materialFloats_[name] = value; }

private:
    TexturePtr mainTexture_;
    float fillAmount_ = 1.0f;
    std::map<std::string, float> materialFloats_;
};

}  // namespace Gui
