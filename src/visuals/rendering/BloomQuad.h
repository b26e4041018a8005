/*
 * Declares the quad's settings, filled by name through Register, and the resources it builds from
 * them. The settings may change at run time, but the two shader names are read once, when the
 * objects using them are created.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Texture.h"
#include "visuals/rendering/BloomFilter.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Renders a camera off-screen every drawn frame, runs the bloom on it and shows the result on a
// full-screen quad of its own.
class BloomQuad : public Engine::Behaviour {
public:
    Engine::Ref<Render::Camera> mainCamera;
    // Layers whose visibility is flipped for the bloom render only; 0 renders exactly what the
    // camera's own mask shows.
    int32_t layerMask = 0;
    std::string bloomShader;
    std::string displayShader;
    Gui::TexturePtr noise;
    int32_t resolution = 512;
    int32_t iterations = 8;
    float intensity = 0.8f;
    float threshold = 0.6f;
    float softKnee = 0.7f;

    static void Register(Engine::ComponentRegistry& registry);
    // Does nothing if a shader name is still empty; Update then tries again.
    void Awake() override { TryInitialise(); }
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool initialised() const { return initialised_; }
    const std::shared_ptr<Render::Material>& displayMaterial() const { return displayMaterial_; }
    const std::optional<BloomFilter>& filter() const { return filter_; }
    // Set only from a drawn Update until the LateUpdate that follows, so callers must expect null.
    const std::shared_ptr<Render::RenderTexture>& output() const { return output_; }

private:
    void TryInitialise();

    bool initialised_ = false;
    std::shared_ptr<Render::Material> displayMaterial_;
    std::shared_ptr<Render::Mesh> quad_;
    // Optional because BloomFilter has no default constructor and its shader name is not known
    // when the component is made.
    std::optional<BloomFilter> filter_;
    std::shared_ptr<Render::RenderTexture> output_;
};

}  // namespace Quillory
