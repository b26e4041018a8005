/*
 * Tells the component registry how to fill particle systems, their renderers, trails and vector
 * clips from JSON. Each component type is registered under a name, followed by its keys: Field
 * binds a member directly, while Setter runs a function where the value lies in a nested module,
 * needs converting or has to be loaded. A key that is not listed here has no effect on a component
 * through this table, so a new serialised member needs its own entry.
 */
#include "platform/particles/ParticleComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/particles/SwfClipController.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/render/MaterialLibrary.h"

namespace Particles {

namespace {
using Engine::Json;

// Picks the kind of colour setting from the shape of the JSON: an object with "min" is a pair of
// colours and must have "max" as well, one with "colorKeys" is a gradient, and anything else,
// other objects included, is read as a single colour.
MinMaxGradient ReadColor(const Json& j) {
    if (j.is_object() && j.contains("min")) return MinMaxGradient(j.at("min").get<Render::Color>(), j.at("max").get<Render::Color>());
    if (j.is_object() && j.contains("colorKeys")) return MinMaxGradient(j.get<Render::Gradient>());
    return MinMaxGradient(j.get<Render::Color>());
}
}  // namespace

void RegisterParticleComponents(Engine::ComponentRegistry& registry) {
    // The settings sit inside the main and emission modules, which a pointer to a member of
    // ParticleSystem cannot reach, hence setters throughout.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Setter("duration", [](ParticleSystem& p, const Json& j) { p.main.duration = j.get<float>(); })
        .Setter("loop", [](ParticleSystem& p, const Json& j) { p.main.loop = j.get<bool>(); })
        .Setter("startDelay", [](ParticleSystem& p, const Json& j) { p.main.startDelay = j.get<float>(); })
        .Setter("startLifetime", [](ParticleSystem& p, const Json& j) { p.main.startLifetime = j.get<float>(); })
        .Setter("simulationSpeed", [](ParticleSystem& p, const Json& j) { p.main.simulationSpeed = j.get<float>(); })
        .Setter("playOnAwake", [](ParticleSystem& p, const Json& j) { p.main.playOnAwake = j.get<bool>(); })
        .Setter("useUnscaledTime", [](ParticleSystem& p, const Json& j) { p.main.useUnscaledTime = j.get<bool>(); })
        .Setter("maxParticles", [](ParticleSystem& p, const Json& j) { p.main.maxParticles = j.get<int32_t>(); })
        .Setter("startColor", [](ParticleSystem& p, const Json& j) { p.main.startColor = ReadColor(j); })
        .Setter("rateOverTime", [](ParticleSystem& p, const Json& j) { p.emission.rateOverTime = j.get<float>(); })
        .Setter("bursts",
                [](ParticleSystem& p, const Json& j) {
                    // The list replaces earlier bursts instead of adding to them. An entry of
                    // {"count": 20} becomes 20 particles at the start of each cycle, as a missing
                    // time is 0.
                    p.emission.bursts.clear();
                    for (const auto& b : j) p.emission.bursts.push_back({b.value("time", 0.0f), b.value("count", 1)});
                })
        .Setter("colorOverLifetime", [](ParticleSystem& p, const Json& j) {
            // Giving the key is what switches the module on; it is off by default.
            p.colorOverLifetime.enabled = true;
            p.colorOverLifetime.color = ReadColor(j);
        });
    registry.Register<ParticleSystemRenderer>("ParticleSystemRenderer")
        .Setter("sharedMaterial",
                [](ParticleSystemRenderer& r, const Json& j) { r.SetSharedMaterial(Render::MaterialLibrary::Load(j.get<std::string>())); })
        .Setter("trailMaterial",
                [](ParticleSystemRenderer& r, const Json& j) { r.trailMaterial = Render::MaterialLibrary::Load(j.get<std::string>()); })
        .Setter("sortingOrder", [](ParticleSystemRenderer& r, const Json& j) { r.sortingOrder = j.get<int32_t>(); })
        .Field("lengthScale", &ParticleSystemRenderer::lengthScale)
        .Field("pivot", &ParticleSystemRenderer::pivot);
    registry.Register<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting);
    registry.Register<SwfClipController>("SwfClipController")
        .Setter("clip",
                [](SwfClipController& c, const Json& j) {
                    // Each component gets a clip object of its own. Without the keys it has one
                    // frame at 30 frames per second.
                    auto clip = std::make_shared<SwfClip>();
                    clip->name = j.value("name", std::string());
                    clip->frameCount = j.value("frameCount", 1);
                    clip->frameRate = j.value("frameRate", 30.0f);
                    c.clip = std::move(clip);
                })
        .Setter("loop", [](SwfClipController& c, const Json& j) { c.loopMode = j.get<bool>() ? SwfLoopMode::Loop : SwfLoopMode::Once; })
        .Field("autoPlay", &SwfClipController::autoPlay)
        .Field("rateScale", &SwfClipController::rateScale)
        .Field("sortingOrder", &SwfClipController::sortingOrder);
}

}  // namespace Particles
