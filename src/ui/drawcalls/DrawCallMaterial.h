#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/ui/Panel.h"

namespace Quillory::UI {

// The material side of one interface draw call: picks the shader variant for the panel's
// clipping and takes default-family materials from the shared pool instead of making new ones.
class DrawCallMaterial {
public:
    using MaterialPtr = std::shared_ptr<Render::Material>;
    static constexpr const char* kDefaultShader = "Unlit/Transparent Colored";

    const MaterialPtr& baseMaterial() const { return base_; }
    void SetBaseMaterial(MaterialPtr m);
    const std::string& shader() const { return shader_; }
    void SetShader(const std::string& name);
    int32_t renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int32_t q);

    const MaterialPtr& dynamicMaterial() const { return dynamic_; }
    const std::string& shaderKey() const { return shaderKey_; }
    int32_t clipCount() const { return clipCount_; }
    bool textureClip() const { return textureClip_; }
    bool legacySoftClip() const { return legacySoftClip_; }
    bool isClipped() const { return clipCount_ != 0; }

    // Before each render: rebuilds the material when the panel's clipping or the inputs changed.
    void Refresh(const Gui::Panel* panel);
    // A camera is about to draw: refreshes the material, reports it to onRender and feeds the
    // shader the clipping of the panel and of every clipping panel above it.
    void OnWillRender(const Gui::Panel* panel, const std::string& clipTexture = std::string());
    // Called before each render with the material drawn (the base material when there is none).
    std::function<void(Render::Material*)> onRender;
    // The draw call goes inactive: the material goes back to the pool (or is dropped).
    void Release();
    void MarkRebuild() { rebuild_ = true; }

    // The clipping panels from this one upwards.
    static int32_t ClipCount(const Gui::Panel* panel);
    // The panel's clip region as centre (x, y) and half size (z, w), so that (p - xy) / zw spans
    // -1 to 1 across it.
    static glm::vec4 DrawCallClipRange(const Gui::Panel& panel);
    // The clip-free family name of a shader name.
    static std::string Normalise(std::string name);

private:
    void Replace(const Gui::Panel* panel);
    void GiveBack();
    void Build(const Gui::Panel* panel);
    void BuildUnpooled(const std::string& name);
    static bool Find(const std::string& name);
    void SetClipRegion(int32_t index, const glm::vec4& range, const glm::vec2& softness, float angleDegrees);

    MaterialPtr base_;
    std::string shader_;
    MaterialPtr dynamic_;
    std::string shaderKey_;
    int32_t renderQueue_ = 3000;
    int32_t clipCount_ = 0;
    bool rebuild_ = true;
    bool textureClip_ = false;
    bool legacySoftClip_ = false;
};

}  // namespace Quillory::UI
