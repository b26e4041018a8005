#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Plane.h"

namespace Render {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera's projection state, headless. It looks along its transform's forward axis (+z), x to the
// right and y up; screen points are pixels from the bottom-left corner with z the distance in front.
class Camera : public Engine::Behaviour {
public:
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float f) { fieldOfView_ = f; }
    // Width over height: set explicitly, or the pixel size's.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_.reset(); }
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The target texture's size when set, else the screen's.
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;
    void SetTargetTextureSize(std::optional<glm::ivec2> size) { targetSize_ = size; }
    bool HasTargetTexture() const { return targetSize_.has_value(); }

    float depth = 0.0f;
    int32_t cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    bool allowHDR = true;
    bool allowMSAA = true;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    Ray ScreenPointToRay(glm::vec3 screen) const;
    Ray ViewportPointToRay(glm::vec3 viewport) const;

    // Left, right, bottom, top, near, far; normals point inside.
    std::array<Plane, 6> FrustumPlanes() const;

    // The first enabled camera tagged "MainCamera" of the current world, or null.
    static Camera* main();
    // Enabled cameras of the current world, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

    // The texture rendered into instead of the screen (its size becomes the pixel size).
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t);

    // Shader that replaces the materials' own, chosen by the tag; empty when none.
    void SetReplacementShader(std::string shader, std::string tag) {
        replacementShader_ = std::move(shader);
        replacementTag_ = std::move(tag);
    }
    void ResetReplacementShader() {
        replacementShader_.clear();
        replacementTag_.clear();
    }
    const std::string& replacementShader() const { return replacementShader_; }
    const std::string& replacementTag() const { return replacementTag_; }

    // Also renders a depth texture ("_CameraDepthTexture") for the shaders.
    bool depthTextureMode = false;

    // Command buffers run at a point of this camera's rendering.
    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;

    // One off-screen render now: counted, with the shader and target it used.
    struct RenderCall {
        std::string replacementShader;
        std::shared_ptr<RenderTexture> target;
        int32_t cullingMask = -1;
    };
    void Render();
    const std::vector<RenderCall>& renders() const { return renders_; }

private:
    std::shared_ptr<RenderTexture> targetTexture_;
    std::string replacementShader_;
    std::string replacementTag_;
    std::map<CameraEvent, std::vector<std::shared_ptr<CommandBuffer>>> commandBuffers_;
    std::vector<RenderCall> renders_;

    // Half extents of the view at distance z in front of the camera.
    glm::vec2 HalfExtentsAt(float z) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    std::optional<float> aspect_;
    std::optional<glm::ivec2> targetSize_;
};

}  // namespace Render
