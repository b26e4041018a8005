/*
 * Moves texture offsets over time, one channel per named texture slot. Awake turns the slot names
 * into property ids and picks the starting values, so it has to run before Update, which advances
 * the offsets and hands the filled block to the renderer. The channel list is shared by both and
 * comes from the component's JSON.
 */
#include "visuals/rendering/UVAnimationMover_FXFARE.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/render/Shader.h"

namespace Quillory {

namespace {
// Folded back into (-1, 1) once it passes ±1, keeping its sign.
float Fold(float v) { return std::abs(v) > 1 ? std::fmod(v, 1.0f) : v; }
}  // namespace

void UVAnimationMover_FXFARE::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UVAnimationMover_FXFARE>("UVAnimationMover_FXFARE")
        .Setter("AnimationChanelDescArray",
                [](UVAnimationMover_FXFARE& m, const Engine::Json& j) {
                    m.AnimationChanelDescArray.clear();
                    for (const auto& e : j) {
                        AnimationChanelDesc d;
                        d.TextureSlotName = e.value("TextureSlotName", std::string());
                        d.xSpeed = e.value("xSpeed", 0.0f);
                        d.ySpeed = e.value("ySpeed", 0.0f);
                        // Without "st" the default of scale 1 and offset 0 stays.
                        if (e.contains("st")) d.st = e.at("st").get<glm::vec4>();
                        m.AnimationChanelDescArray.push_back(std::move(d));
                    }
                })
        .Field("UseUnscaleTimeSource", &UVAnimationMover_FXFARE::UseUnscaleTimeSource)
        .Reference("renderer", &UVAnimationMover_FXFARE::renderer);
}

void UVAnimationMover_FXFARE::Awake() {
    // A configured renderer wins; the own object's is only the fallback.
    if (!renderer) renderer = GetComponent<Render::Renderer>();
    const Render::Renderer* r = renderer.Get();
    const auto shared = r ? r->sharedMaterial() : nullptr;
    for (auto& c : AnimationChanelDescArray) {
        const std::string name = c.TextureSlotName + "_ST";
        c.propID = Render::Shader::PropertyToID(name);
        if (shared && shared->HasProperty(c.propID)) {
            // The material's value replaces the configured one, so scrolling starts from the look
            // the material already has.
            c.st = shared->GetVector(c.propID);
        } else {
            // The channel is kept: it goes on from its configured value, and Update still writes
            // it to the block.
            Engine::Debug::LogWarning("material doesn't have " + name + " property");
        }
    }
    block_ = Render::MaterialPropertyBlock();
}

void UVAnimationMover_FXFARE::Update() {
    const float dt = UseUnscaleTimeSource ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    for (auto& c : AnimationChanelDescArray) {
        // Only the offset in z and w moves; the scale in x and y stays. From 0.75 with a step of
        // 0.5 the sum 1.25 folds to 0.25, which looks the same on a repeating texture and keeps
        // the float small and precise over a long run.
        if (c.xSpeed != 0) c.st.z = Fold(c.st.z + dt * c.xSpeed);
        if (c.ySpeed != 0) c.st.w = Fold(c.st.w + dt * c.ySpeed);
        // Unmoving channels are written too, so the block carries a value for each channel.
        block_.SetVector(c.propID, c.st);
    }
    if (Render::Renderer* r = renderer.Get()) r->SetPropertyBlock(block_);
}

}  // namespace Quillory
