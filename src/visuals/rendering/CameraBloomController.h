#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RotationMemo.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "visuals/rendering/BloomFilter.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Bloom for the camera that shows a character (the lobby preview): the camera is re-rendered with a
// replacement shader into a texture whose bloom goes to `Mrt0`, every frame while the character
// moves and every other frame once it has stood still for two seconds.
class CameraBloomController : public Engine::Behaviour {
public:
    Engine::Ref<Render::Camera> camera;
    std::string replaceShader;
    std::shared_ptr<Render::RenderTexture> Mrt0;
    int32_t resolution = 512;
    int32_t iterations = 8;
    float intensity = 0.8f;
    float threshold = 0.6f;
    float softKnee = 0.7f;
    std::string bloomShader;
    Engine::Ref<Engine::Transform> characterPoint;

    static void Register(Engine::ComponentRegistry& registry);
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    // The camera finished an image: the bloom source render blooms it, a normal one is copied.
    void OnRenderImage(const std::shared_ptr<Render::RenderTexture>& image, const std::shared_ptr<Render::RenderTexture>& output);

    int32_t frameInterval() const { return frameInterval_; }
    float stillTimer() const { return stillTimer_; }
    int32_t renderMode() const { return renderMode_; }
    glm::ivec2 bloomSize() const { return bloomSize_; }
    const std::optional<BloomFilter>& filter() const { return filter_; }

private:
    int32_t renderMode_ = 1;
    std::shared_ptr<Render::RenderTexture> source_;
    std::optional<BloomFilter> filter_;
    glm::vec3 lastRotation_{0};
    // The character point's Euler angles, as Transform::eulerAngles gives them.
    Engine::RotationMemo<glm::vec3> angles_;
    glm::vec3 lastPosition_{0};
    bool noCharacter_ = false;
    std::shared_ptr<Render::RenderTexture> savedTarget_;
    bool noSavedTarget_ = false;
    glm::ivec2 bloomSize_{0};
    int32_t frameInterval_ = 1;
    float stillTimer_ = 2;
};

}  // namespace Quillory
