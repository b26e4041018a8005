#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/RenderTexture.h"

namespace Render {

class Material;
class Renderer;

enum class CameraEvent : int32_t {
    BeforeDepthTexture = 0,
    AfterDepthTexture = 1,
    BeforeForwardOpaque = 4,
    AfterForwardOpaque = 5,
    BeforeSkybox = 14,
    AfterSkybox = 15,
    BeforeForwardAlpha = 16,
    AfterForwardAlpha = 17,
    BeforeImageEffects = 18,
    AfterEverything = 19,
};

// The targets a command names: the camera's own, a texture of the buffer, or a global one by name.
enum class BuiltinTarget : int32_t { None = 0, CameraTarget = 1, Depth = 2 };

// One recorded command; which fields count depends on the kind.
struct RenderCommand {
    enum class Kind { Blit, SetGlobalTexture, GetTemporaryRT, SetRenderTarget, ClearRenderTarget, DrawRenderer };
    Kind kind = Kind::Blit;
    std::string source;       // Blit source, SetGlobalTexture value
    std::string destination;  // Blit destination, SetGlobalTexture name, GetTemporaryRT / SetRenderTarget target
    std::shared_ptr<Material> material;
    const void* renderer = nullptr;  // identity only, for DrawRenderer; never dereferenced
    int32_t width = 0, height = 0, depth = 0;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    bool clearDepth = false, clearColor = false;
    Color color;
};

// A recorded list of rendering commands that a camera runs at one of its events. Names of targets:
// "CameraTarget", "Depth", a texture's name, or a temporary texture's name.
class CommandBuffer {
public:
    std::string name;
    const std::vector<RenderCommand>& commands() const { return commands_; }

    void Blit(std::string source, std::string destination, std::shared_ptr<Material> material = nullptr);
    void SetGlobalTexture(std::string property, std::string texture);
    void GetTemporaryRT(std::string name, int32_t w, int32_t h, int32_t depth, RenderTextureFormat f);
    void SetRenderTarget(std::string target);
    void ClearRenderTarget(bool depth, bool color, Color background);
    void DrawRenderer(const Renderer* renderer, std::shared_ptr<Material> material);
    void Clear() { commands_.clear(); }

private:
    std::vector<RenderCommand> commands_;
};

}  // namespace Render
