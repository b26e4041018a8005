#pragma once
#include "platform/render/RenderTexture.h"

namespace Quillory {

// The format of the bloom textures: four-channel half float where the platform renders into it.
class BloomTextureFormat {
public:
    struct Statics {
        bool computed = false;
        Render::RenderTextureFormat argbHalf = Render::RenderTextureFormat::ARGBHalf;
    };
    static Render::RenderTextureFormat argbHalf();
};

}  // namespace Quillory
