#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"
#include "visuals/DamageEffectSettingsSO.h"

namespace Engine {
class ComponentRegistry;
}
namespace Render {
class Material;
class Renderer;
}  // namespace Render

namespace Quillory {

// Makes a model react to a hit through its own material instances: the surface around the hit is
// pushed along the hit direction and springs back, flashes a colour that fades to black, and on
// request shakes. One slot per material, renderer after renderer.
class DamageEffectController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kDefaultSettings = "DamageEffectSettings";

    std::vector<Engine::Ref<Render::Renderer>> damageImpactMeshRenderers;
    std::shared_ptr<const DamageEffectSettingsSO> damageEffectSettings;

    // Slots and key-time ranges; the materials become the renderers' own copies.
    void Awake() override;

    // A colour of (0, 0, 0, 0) means the settings' hit colour.
    void PlayDamageEffect(glm::vec3 hitPoint, glm::vec3 direction, float damage, Render::Color hitColor);
    // 0: the settings' shake length.
    void PlayShakeEffect(float duration);
    void Test();

    glm::vec4 LastStartForce() const { return lastStartForce_; }
    size_t SlotCount() const { return materials_.size(); }
    Render::Material* SlotMaterial(size_t i) const { return i < materials_.size() ? materials_[i].get() : nullptr; }

    static float Remap(float v, float a, float b, float c, float d) { return (v - a) * (d - c) / (b - a) + c; }
    static glm::vec4 Remap(float v, float a, float b, glm::vec4 c, glm::vec4 d) {
        return (v - a) * (d - c) / (b - a) + c;
    }

private:
    void Prepare();
    Engine::Routine PushSequence(std::shared_ptr<Render::Material> m, glm::vec4 force);
    Engine::Routine Ease(std::shared_ptr<Render::Material> m, glm::vec4 target, float duration,
                         const Curves::AnimationCurve* curve, float minT, float maxT);
    Engine::Routine ColorFade(std::shared_ptr<Render::Material> m, Render::Color target, float duration);
    Engine::Routine Shake(std::shared_ptr<Render::Material> m, float duration);
    Engine::Routine TestRoutine();
    const DamageEffectSettingsSO& Settings();

    bool prepared_ = false;
    std::vector<std::shared_ptr<Render::Material>> materials_;
    std::vector<Engine::RoutineHandle> shakeRoutines_, pushRoutines_, colorRoutines_;
    glm::vec4 lastStartForce_{0.0f};
    float toMinT_ = 0, toMaxT_ = 0, backMinT_ = 0, backMaxT_ = 0;
};

}  // namespace Quillory
