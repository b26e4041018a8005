#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Render {

enum class RenderTextureFormat : int32_t {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    R8 = 16,
    RGHalf = 13,
    RHalf = 15,
    ARGBFloat = 11,
    RGFloat = 12,
    RFloat = 14,
};

enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1 };

// An off-screen target as a renderer would allocate it: its size and formats, nothing drawn.
class RenderTexture {
public:
    RenderTexture(int32_t w, int32_t h, int32_t depthBits = 0, RenderTextureFormat f = RenderTextureFormat::ARGB32)
        : width(w), height(h), depth(depthBits), format(f) {}

    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool useMipMap = false;
    // A temporary texture handed back by ReleaseTemporary.
    bool released = false;

    static std::shared_ptr<RenderTexture> GetTemporary(int32_t w, int32_t h, int32_t depthBits = 0,
                                                       RenderTextureFormat f = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Whether the platform renders into the format (every format here; half and float ones included).
    static bool SupportsFormat(RenderTextureFormat f);
};

}  // namespace Render
