#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/RenderRecord.h"

namespace Render {

namespace {
// Cameras enabled in one world, in enabling order.
struct CameraList {
    std::vector<Engine::Ref<Camera>> cameras;
    void Prune() {
        std::erase_if(cameras, [](const Engine::Ref<Camera>& r) { return !r; });
    }
};
}  // namespace

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const int32_t h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> t) {
    targetTexture_ = std::move(t);
    if (targetTexture_) {
        targetSize_ = glm::ivec2(targetTexture_->width, targetTexture_->height);
    } else {
        targetSize_.reset();
    }
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    if (buffer) commandBuffers_[event].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    auto it = commandBuffers_.find(event);
    if (it != commandBuffers_.end()) std::erase(it->second, buffer);
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
    auto it = commandBuffers_.find(event);
    return it == commandBuffers_.end() ? std::vector<std::shared_ptr<CommandBuffer>>{} : it->second;
}

void Camera::Render() {
    renders_.push_back({replacementShader_, targetTexture_, cullingMask});
    RenderRecord::KeepLatest(renders_);
}

int32_t Camera::pixelWidth() const { return targetSize_ ? targetSize_->x : Engine::Screen::width(); }
int32_t Camera::pixelHeight() const { return targetSize_ ? targetSize_->y : Engine::Screen::height(); }

glm::vec2 Camera::HalfExtentsAt(float z) const {
    const float halfH = orthographic_ ? orthographicSize_ : std::tan(glm::radians(fieldOfView_) * 0.5f) * z;
    return {halfH * aspect(), halfH};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const Engine::Transform* t = transform();
    const glm::vec3 local = glm::inverse(t->rotation()) * (world - t->position());
    glm::vec2 half = HalfExtentsAt(local.z);
    // A point in the camera's own plane has no perspective projection; keep the result finite.
    if (half.x == 0.0f) half.x = 1e-6f;
    if (half.y == 0.0f) half.y = 1e-6f;
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 v) const {
    const glm::vec2 half = HalfExtentsAt(v.z);
    const glm::vec3 local((v.x - 0.5f) * 2.0f * half.x, (v.y - 0.5f) * 2.0f * half.y, v.z);
    return transform()->position() + transform()->rotation() * local;
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 s) const {
    const float w = static_cast<float>(std::max(1, pixelWidth()));
    const float h = static_cast<float>(std::max(1, pixelHeight()));
    return {s.x / w, s.y / h, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(glm::vec3 v) const {
    Ray r;
    r.origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    r.direction = orthographic_ ? transform()->forward()
                                : glm::normalize(ViewportToWorldPoint({v.x, v.y, farClipPlane}) - transform()->position());
    return r;
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::array<Plane, 6> Camera::FrustumPlanes() const {
    std::array<Plane, 6> local;
    if (orthographic_) {
        const glm::vec2 h = HalfExtentsAt(1.0f);
        local[0] = Plane({1, 0, 0}, h.x);
        local[1] = Plane({-1, 0, 0}, h.x);
        local[2] = Plane({0, 1, 0}, h.y);
        local[3] = Plane({0, -1, 0}, h.y);
    } else {
        // Side planes pass through the camera; their normals lean forward by the half-angle's tangent.
        const glm::vec2 h = HalfExtentsAt(1.0f);
        local[0] = Plane(glm::normalize(glm::vec3(1, 0, h.x)), 0.0f);
        local[1] = Plane(glm::normalize(glm::vec3(-1, 0, h.x)), 0.0f);
        local[2] = Plane(glm::normalize(glm::vec3(0, 1, h.y)), 0.0f);
        local[3] = Plane(glm::normalize(glm::vec3(0, -1, h.y)), 0.0f);
    }
    local[4] = Plane({0, 0, 1}, -nearClipPlane);
    local[5] = Plane({0, 0, -1}, farClipPlane);
    const glm::quat rot = transform()->rotation();
    const glm::vec3 pos = transform()->position();
    std::array<Plane, 6> world;
    for (size_t i = 0; i < 6; ++i) {
        const glm::vec3 n = rot * local[i].normal;
        const glm::vec3 onPlane = pos + rot * (-local[i].distance * local[i].normal);
        world[i] = Plane(n, -glm::dot(n, onPlane));
    }
    return world;
}

void Camera::OnEnable() {
    auto& list = world()->Get<CameraList>();
    list.Prune();
    list.cameras.emplace_back(this);
}

void Camera::OnDisable() {
    auto& list = world()->Get<CameraList>();
    std::erase_if(list.cameras, [this](const Engine::Ref<Camera>& r) { return !r || r.Get() == this; });
}

Camera* Camera::main() {
    auto& list = Engine::World::Current().Get<CameraList>();
    for (const auto& r : list.cameras) {
        Camera* c = r.Get();
        if (c && c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const auto& r : Engine::World::Current().Get<CameraList>().cameras) {
        if (Camera* c = r.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

}  // namespace Render
