#pragma once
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

private:
    TexturePtr mainTexture_;
};

}  // namespace Gui
