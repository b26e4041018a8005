/*
 * Drives hit and shake effects by writing shader properties on the materials of the listed
 * renderers. Prepare gathers the materials and curve ranges once, and both Play methods call it
 * first, so they also work before Awake. A hit sets the hit point, radius and flash colour, then
 * starts two coroutines per material: one pushes the mesh out and eases it back, the other fades
 * the flash. A shake moves the mesh offset along two curves. The routine lists share the index of
 * materials_, which lets a new effect stop the one still running on that material.
 */
#include "visuals/DamageEffectController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace Quillory {

namespace {

// Resolved once per process: the ids are a pure function of the names.
struct Ids {
    int32_t hitPoint = Render::Shader::PropertyToID("_HitPoint");
    int32_t attenuationRadius = Render::Shader::PropertyToID("_AttenuationRadius");
    int32_t hitColor = Render::Shader::PropertyToID("_HitColor");
    int32_t startForce = Render::Shader::PropertyToID("_StartForce");
    int32_t meshOffset = Render::Shader::PropertyToID("_MeshOffset");
};
const Ids& Id() {
    static const Ids ids;
    return ids;
}

// Finds the earliest and latest key times without assuming sorted keys: times 0, 0.4 and 1 give 0
// and 1. An empty curve gives 0 and 0, which Ease treats as flat.
void KeyRange(const Curves::AnimationCurve& c, float& minT, float& maxT) {
    minT = maxT = 0;
    if (c.keys().empty()) return;
    minT = maxT = c.keys().front().time;
    for (const auto& k : c.keys()) {
        minT = std::min(minT, k.time);
        maxT = std::max(maxT, k.time);
    }
}

// All four channels must be near zero, so opaque black still counts as a real colour.
bool IsNoColour(const Render::Color& c) {
    constexpr float eps = 1e-5f;
    return std::fabs(c.r) < eps && std::fabs(c.g) < eps && std::fabs(c.b) < eps && std::fabs(c.a) < eps;
}

}  // namespace

void DamageEffectController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DamageEffectController>("DamageEffectController")
        .Setter("damageImpactMeshRenderers",
                [](DamageEffectController& c, const Engine::Json& j) {
                    c.damageImpactMeshRenderers.clear();
                    for (const auto& path : j) {
                        // An empty slot is reserved now and filled once the reference resolves.
                        // The callback captures the index, because a pointer into the vector could
                        // dangle when it grows.
                        const size_t slot = c.damageImpactMeshRenderers.size();
                        c.damageImpactMeshRenderers.emplace_back();
                        Engine::Resources::Current().DeferReference(
                            &c, path.get<std::string>(),
                            [slot](Engine::Component& owner, Engine::Object* target) {
                                auto& self = static_cast<DamageEffectController&>(owner);
                                // The list may have been set again and be shorter by the time this
                                // runs. A target that is not a renderer becomes null, which
                                // Prepare skips.
                                if (slot < self.damageImpactMeshRenderers.size())
                                    self.damageImpactMeshRenderers[slot] = dynamic_cast<Render::Renderer*>(target);
                            },
                            Engine::ReferenceKind<Render::Renderer>());
                    }
                })
        .Setter("damageEffectSettings", [](DamageEffectController& c, const Engine::Json& j) {
            const std::string path = j.get<std::string>();
            c.damageEffectSettings = Engine::Resources::Current().Load<DamageEffectSettingsSO>(path);
            if (!c.damageEffectSettings) Engine::Debug::LogError("[DamageEffectController] no settings at \"" + path + "\"");
        });
}

// Falls back to default-constructed settings when none were assigned or the load failed, so
// callers can use the reference without a null check.
const DamageEffectSettingsSO& DamageEffectController::Settings() {
    if (!damageEffectSettings) damageEffectSettings = std::make_shared<const DamageEffectSettingsSO>();
    return *damageEffectSettings;
}

void DamageEffectController::Awake() { Prepare(); }

void DamageEffectController::Prepare() {
    if (prepared_) return;
    // Renderers or settings assigned after this point do not refresh the materials or the curve
    // ranges.
    prepared_ = true;
    const auto& s = Settings();
    KeyRange(s.toEaseCurve, toMinT_, toMaxT_);
    KeyRange(s.backEaseCurve, backMinT_, backMaxT_);
    materials_.clear();
    for (const auto& ref : damageImpactMeshRenderers) {
        Render::Renderer* r = ref.Get();
        if (!r) continue;
        for (auto& m : r->materials())
            if (m) materials_.push_back(m);
    }
    // One empty routine per material, so the Play methods can index these lists with the
    // material's index.
    shakeRoutines_.assign(materials_.size(), {});
    pushRoutines_.assign(materials_.size(), {});
    colorRoutines_.assign(materials_.size(), {});
}

void DamageEffectController::PlayDamageEffect(glm::vec3 hitPoint, glm::vec3 direction, float damage,
                                              Render::Color hitColor) {
    Prepare();
    const auto& s = Settings();
    // A colour with all channels at zero asks for the one from the settings.
    const Render::Color flash = IsNoColour(hitColor) ? s.receiveHitColor : hitColor;
    const float feedback = s.damageToFeedbackMap.Evaluate(damage);
    const float len = glm::length(direction);
    // Only the heading of the direction counts, not its length. A zero vector stays zero, as
    // dividing by its length would give NaN and spread into the shader. For direction (0, 0, 2), a
    // maximum offset of 0.5 and a feedback of 0.8, the force is (0, 0, 0.4, 0).
    const glm::vec3 n = len > 0 ? direction / len : glm::vec3(0.0f);
    const glm::vec4 force(n * (s.maxOffset * feedback), 0.0f);
    lastStartForce_ = force;
    const Ids& id = Id();
    for (size_t i = 0; i < materials_.size(); ++i) {
        auto& m = materials_[i];
        m->SetVector(id.hitPoint, glm::vec4(hitPoint, 0.0f));
        m->SetFloat(id.attenuationRadius, s.maxRadius);
        // Has to precede the ColorFade below, which reads its starting colour back from the
        // material.
        m->SetColor(id.hitColor, flash);
        if (pushRoutines_[i]) StopCoroutine(pushRoutines_[i]);
        pushRoutines_[i] = StartCoroutine(PushSequence(m, lastStartForce_));
        if (colorRoutines_[i]) StopCoroutine(colorRoutines_[i]);
        colorRoutines_[i] = StartCoroutine(ColorFade(m, Render::Color(0, 0, 0, 1), s.colorDuration));
    }
}

// The parameters are taken by value because the coroutine outlives the call: its frame then holds
// its own share of the material and its own copy of the force.
Engine::Routine DamageEffectController::PushSequence(std::shared_ptr<Render::Material> m, glm::vec4 force) {
    const auto& s = Settings();
    co_await Ease(m, force, s.toDuration, &s.toEaseCurve, toMinT_, toMaxT_);
    // The return phase runs on its own: a later hit does not cut it short.
    StartCoroutine(Ease(m, glm::vec4(0.0f), s.backDuration, &s.backEaseCurve, backMinT_, backMaxT_));
}

// Guarded where the asset would divide by zero: a non-positive duration jumps to the target; a
// curve spanning no time uses its raw value as the factor.
Engine::Routine DamageEffectController::Ease(std::shared_ptr<Render::Material> m, glm::vec4 target, float duration,
                                             const Curves::AnimationCurve* curve, float minT, float maxT) {
    const int32_t startForce = Id().startForce;
    if (!m->HasProperty(startForce)) co_return;
    // Starts from the value now in the material, so a hit that lands during another push continues
    // from the current displacement without a jump back to rest.
    const glm::vec4 start = m->GetVector(startForce);
    if (duration <= 0) {
        m->SetVector(startForce, target);
        co_return;
    }
    const bool flat = maxT <= minT;
    for (float t = 0; t <= duration; t += Engine::Time::deltaTime()) {
        // Elapsed time is stretched over the curve's key range: with keys from 0 to 1 and a
        // duration of 0.2, t = 0.05 samples the curve at 0.25. The sampled value is then mapped
        // from that same key range, not from a fixed 0 to 1.
        const float c = curve->Evaluate(minT + t * (maxT - minT) / duration);
        const glm::vec4 value = flat ? start + (target - start) * c : Remap(c, minT, maxT, start, target);
        m->SetVector(startForce, value);
        co_await Engine::EndOfFrame{};
    }
    // Frame steps rarely land exactly on the duration, so a return to rest is finished with an
    // exact zero. Other targets keep the last sampled value.
    if (target == glm::vec4(0.0f)) m->SetVector(startForce, glm::vec4(0.0f));
}

Engine::Routine DamageEffectController::ColorFade(std::shared_ptr<Render::Material> m, Render::Color target,
                                                  float duration) {
    const int32_t hitColor = Id().hitColor;
    const glm::vec4 start = m->GetColor(hitColor).ToVector();
    // A zero or negative duration never enters the loop, so Remap is not given an empty time
    // range.
    for (float t = 0; t < duration; t += Engine::Time::deltaTime()) {
        m->SetColor(hitColor, Render::Color::FromVector(Remap(t, 0, duration, start, target.ToVector())));
        co_await Engine::EndOfFrame{};
    }
}

void DamageEffectController::PlayShakeEffect(float duration) {
    Prepare();
    const auto& s = Settings();
    // Zero stands for the duration from the settings.
    if (duration == 0) duration = s.shakeEffectDuration;
    const Ids& id = Id();
    for (size_t i = 0; i < materials_.size(); ++i) {
        auto& m = materials_[i];
        // A shake has no impact point, so the object's own position serves as the centre.
        m->SetVector(id.hitPoint, glm::vec4(transform()->position(), 0.0f));
        m->SetFloat(id.attenuationRadius, s.maxRadius);
        if (shakeRoutines_[i]) StopCoroutine(shakeRoutines_[i]);
        shakeRoutines_[i] = StartCoroutine(Shake(m, duration));
    }
}

Engine::Routine DamageEffectController::Shake(std::shared_ptr<Render::Material> m, float duration) {
    const auto& s = Settings();
    const int32_t meshOffset = Id().meshOffset;
    for (float t = 0; t < duration; t += Engine::Time::deltaTime()) {
        // The curves are sampled at elapsed seconds, not at a fraction of the duration, so a
        // longer shake reads further along them. The Z curve goes into the second component of the
        // vector.
        m->SetVector(meshOffset, glm::vec4(s.shakeEffectX.Evaluate(t), s.shakeEffectZ.Evaluate(t), 0.0f, 0.0f));
        co_await Engine::EndOfFrame{};
    }
}

void DamageEffectController::Test() { StartCoroutine(TestRoutine()); }

Engine::Routine DamageEffectController::TestRoutine() {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    // The all-zero colour makes this trial hit flash in the colour from the settings.
    PlayDamageEffect(transform()->position(), glm::vec3(1, 0, 0), 100, Render::Color(0, 0, 0, 0));
}

}  // namespace Quillory
