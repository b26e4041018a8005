/*
 * Keeps one draw call's material in step with its panel. OnWillRender first calls Refresh, which
 * goes through Replace when the inputs, the clip count or the texture mask changed. Replace gives
 * the old material back before Build chooses a shader name and either borrows from the pool or
 * makes an own copy. The flags Build leaves behind then decide which clip values OnWillRender
 * writes into the material.
 */
#include "ui/drawcalls/DrawCallMaterial.h"

#include <cmath>
#include <string_view>

#include <glm/gtc/constants.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "platform/render/ShaderLibrary.h"
#include "ui/drawcalls/DrawCallMaterialPool.h"

namespace Quillory::UI {

namespace {
// The part must not be empty: an empty one is found at 0 every time and the loop would not end.
void EraseAll(std::string& s, const std::string& part) {
    for (auto pos = s.find(part); pos != std::string::npos; pos = s.find(part)) s.erase(pos, part.size());
}

// The number of shader slots for clip regions; SetClipRegion ignores an index past the last one.
constexpr int32_t kClipRegions = 4;
constexpr std::string_view kClipRange[kClipRegions] = {"_ClipRange0", "_ClipRange1", "_ClipRange2", "_ClipRange3"};
constexpr std::string_view kClipArgs[kClipRegions] = {"_ClipArgs0", "_ClipArgs1", "_ClipArgs2", "_ClipArgs3"};

// How many units of the clip half size the edge fades over; a softness of 0 gives a hard edge.
glm::vec2 Sharpness(const glm::vec4& range, const glm::vec2& softness) {
    // A half width of 200 with a softness of 20 gives 10. A softness of 0 or less takes the fixed
    // 1000, which also avoids dividing by 0.
    return {softness.x > 0.0f ? range.z / softness.x : 1000.0f, softness.y > 0.0f ? range.w / softness.y : 1000.0f};
}

// Packs offset (xy) and scale (zw) so that p * zw + xy equals (p - centre) / half size. Centre 50
// and half size 100 give -0.5 and 0.01, so the edge at 150 maps to 1. Half sizes must not be 0.
glm::vec4 ShaderRange(const glm::vec4& r) { return {-r.x / r.z, -r.y / r.w, 1.0f / r.z, 1.0f / r.w}; }

// Brings an angle into -180 to 180, so 350 becomes -10. fmod keeps the sign of its input, hence
// the second correction: -350 becomes 10.
float WrapAngle(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

// The search starts at the parent's object, as one from the panel's own object could find the
// panel itself and the walks upwards would not end.
const Gui::Panel* ParentPanel(const Gui::Panel* p) {
    const Engine::Transform* parent = p->transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Gui::Panel>() : nullptr;
}

void CopyOnto(Render::Material& target, const Render::Material& source) {
    target.properties() = source.properties();
    for (const auto& k : source.shaderKeywords()) target.EnableKeyword(k);
}
}  // namespace

// Compares pointers only: after a change inside the same material, MarkRebuild is needed to have
// it copied again.
void DrawCallMaterial::SetBaseMaterial(MaterialPtr m) {
    if (m == base_) return;
    base_ = std::move(m);
    rebuild_ = true;
}

void DrawCallMaterial::SetShader(const std::string& name) {
    if (name == shader_) return;
    shader_ = name;
    rebuild_ = true;
}

void DrawCallMaterial::SetRenderQueue(int32_t q) {
    if (q == renderQueue_) return;
    renderQueue_ = q;
    // The queue needs no rebuild, so it goes straight to the live material; Replace sets it on
    // later ones.
    if (dynamic_) dynamic_->renderQueue = q;
}

int32_t DrawCallMaterial::ClipCount(const Gui::Panel* panel) {
    int32_t n = 0;
    // Panels without clipping are passed over but do not stop the walk: clipping, plain, clipping
    // counts 2. A null panel counts 0.
    for (const Gui::Panel* p = panel; p; p = ParentPanel(p)) {
        if (p->hasClipping()) ++n;
    }
    return n;
}

glm::vec4 DrawCallMaterial::DrawCallClipRange(const Gui::Panel& panel) {
    glm::vec4 r = panel.finalClipRegion();
    // The region comes with full width and height: (10, 0, 200, 100) becomes (10, 0, 100, 50).
    r.z *= 0.5f;
    r.w *= 0.5f;
    return r;
}

void DrawCallMaterial::OnWillRender(const Gui::Panel* panel, const std::string& clipTexture) {
    Refresh(panel);
    // Runs after Refresh so the callback gets the current material, and before the clip values,
    // which overwrite any it set under the same names. The pointer is null when there is neither a
    // dynamic nor a base material.
    if (onRender) onRender(dynamic_ ? dynamic_.get() : base_.get());
    if (!dynamic_ || clipCount_ == 0 || !panel) return;
    // A texture mask uses this panel's region alone; the panels above are not fed to the shader.
    if (textureClip_) {
        dynamic_->SetVector(kClipRange[0], ShaderRange(DrawCallClipRange(*panel)));
        dynamic_->SetTexture(std::string_view("_ClipTex"), clipTexture);
        return;
    }
    if (legacySoftClip_) {
        const glm::vec4 r = DrawCallClipRange(*panel);
        const glm::vec4 shader = ShaderRange(r);
        // The main texture's scale (xy) and offset (zw), as the engine stores them.
        dynamic_->SetVector(std::string_view("_MainTex_ST"), glm::vec4(shader.z, shader.w, shader.x, shader.y));
        const glm::vec2 sharpness = Sharpness(r, panel->clipSoftness());
        dynamic_->SetVector(std::string_view("_ClipSharpness"), glm::vec4(sharpness, 0.0f, 0.0f));
        return;
    }
    // Counts clipping panels only, so the regions fill the slots without gaps, innermost first.
    int32_t index = 0;
    const glm::vec3 own = panel->transform()->eulerAngles();
    for (const Gui::Panel* p = panel; p; p = ParentPanel(p)) {
        if (!p->hasClipping()) continue;
        glm::vec4 range = DrawCallClipRange(*p);
        float angle = 0.0f;
        if (p != panel) {
            // The drawn panel's origin as seen from the clipping panel. Subtracting it expresses
            // the region relative to the drawn panel: a centre at 10 with the origin at 30 becomes
            // -20.
            const glm::vec3 at = p->transform()->InverseTransformPoint(panel->transform()->position());
            range.x -= at.x;
            range.y -= at.y;
            const glm::vec3 parent = p->transform()->eulerAngles();
            // A region carries a Z angle only, so a tilt about X or Y cannot be passed on. The
            // region is still written after the warning.
            if (std::abs(WrapAngle(parent.x - own.x)) > 0.001f || std::abs(WrapAngle(parent.y - own.y)) > 0.001f) {
                Engine::Debug::LogWarning("Panel can only be clipped properly if X and Y rotation is left at 0");
            }
            angle = WrapAngle(parent.z - own.z);
        }
        SetClipRegion(index++, range, p->clipSoftness(), angle);
    }
}

void DrawCallMaterial::SetClipRegion(int32_t index, const glm::vec4& range, const glm::vec2& softness,
                                     float angleDegrees) {
    if (index >= kClipRegions) return;
    const glm::vec2 sharpness = Sharpness(range, softness);
    // The angle is negated before it is split into sine and cosine: 90 degrees gives -1 and 0.
    const float radians = -angleDegrees * glm::pi<float>() / 180.0f;
    dynamic_->SetVector(kClipRange[index], ShaderRange(range));
    dynamic_->SetVector(kClipArgs[index], glm::vec4(sharpness, std::sin(radians), std::cos(radians)));
}

// Strips the clip count before the prefix, so "Hidden/Unlit/Text 2" becomes "Unlit/Text". Only a
// space and a single digit from 1 to 9 count as a clip suffix.
std::string DrawCallMaterial::Normalise(std::string name) {
    if (name == "GUI/Text Shader") name = "Unlit/Text";
    const size_t n = name.size();
    if (n > 2 && name[n - 2] == ' ' && name[n - 1] >= '1' && name[n - 1] <= '9') name.resize(n - 2);
    if (name.rfind("Hidden/", 0) == 0) name.erase(0, 7);
    EraseAll(name, " (SoftClip)");
    EraseAll(name, " (TextureClip)");
    return name;
}

bool DrawCallMaterial::Find(const std::string& name) {
    if (auto* pool = DrawCallMaterialPool::Instance()) return pool->FindShader(name);
    return Render::ShaderLibrary::Find(name);
}

void DrawCallMaterial::Refresh(const Gui::Panel* panel) {
    // Without a panel the rebuild flag stays set, so the change is picked up by the next call that
    // has one.
    if (!panel) return;
    const bool mask = panel->clipping() == Gui::Clipping::TextureMask;
    if (rebuild_ || !dynamic_ || clipCount_ != ClipCount(panel) || textureClip_ != mask) Replace(panel);
    rebuild_ = false;
}

void DrawCallMaterial::Release() {
    // With no dynamic material left, the next Refresh that gets a panel builds one again. The
    // shader name and the queue are kept.
    GiveBack();
    base_.reset();
}

void DrawCallMaterial::GiveBack() {
    if (!dynamic_) return;
    // The shader name doubles as the pool key, because Build borrows with shaderKey_ as both. A
    // borrowed material whose shader name is changed would no longer be found under its key.
    auto* pool = DrawCallMaterialPool::Instance();
    // A material the pool does not hold is dropped, as destroying it would be.
    if (pool) pool->Release(dynamic_->shaderName(), dynamic_);
    dynamic_.reset();
}

void DrawCallMaterial::Replace(const Gui::Panel* panel) {
    // Giving back comes first so that Build can borrow the same unit again when the key is
    // unchanged, instead of growing the pool.
    GiveBack();
    Build(panel);
    // A pooled material may still carry the queue of its last user.
    if (dynamic_) dynamic_->renderQueue = renderQueue_;
}

void DrawCallMaterial::Build(const Gui::Panel* panel) {
    legacySoftClip_ = false;
    clipCount_ = ClipCount(panel);
    const bool mask = panel && panel->clipping() == Gui::Clipping::TextureMask;
    textureClip_ = mask;
    // An explicit shader name wins over the base material's, and the default is used when neither
    // is set.
    const std::string source = !shader_.empty() ? shader_ : base_ ? base_->shaderName() : kDefaultShader;
    // Tested on the name before it is normalised, as a substring, so the clipped variants of the
    // default shader are pooled too.
    const bool pooled = source.find(kDefaultShader) != std::string::npos;
    const std::string name = Normalise(source);
    auto* pool = DrawCallMaterialPool::Instance();
    if (!pool) {
        BuildUnpooled(name);
        return;
    }
    bool found = false;
    if (mask) {
        shaderKey_ = "Hidden/" + name + " (TextureClip)";
        found = Find(shaderKey_);
    } else if (clipCount_ > 0) {
        // With two clipping panels the default family tries "Hidden/Unlit/Transparent Colored 2",
        // then the same name without the prefix.
        shaderKey_ = "Hidden/" + name + " " + std::to_string(clipCount_);
        found = Find(shaderKey_);
        if (!found) {
            shaderKey_ = name + " " + std::to_string(clipCount_);
            found = Find(shaderKey_);
        }
    } else {
        shaderKey_ = name;
        found = Find(shaderKey_);
    }
    // When no variant exists, the default shader is borrowed from the pool, whatever family was
    // asked for.
    if (!found) {
        shaderKey_ = kDefaultShader;
    } else if (!pooled) {
        BuildUnpooled(name);
        return;
    }
    dynamic_ = pool->GetOrCreate(shaderKey_, shaderKey_);
    if (base_) CopyOnto(*dynamic_, *base_);
}

void DrawCallMaterial::BuildUnpooled(const std::string& name) {
    const bool mask = textureClip_;
    std::string found;
    // Records each candidate in shaderKey_, hit or miss, and keeps the first one that exists.
    auto tryName = [&](const std::string& candidate) {
        shaderKey_ = candidate;
        if (found.empty() && Render::ShaderLibrary::Find(candidate)) found = candidate;
        return !found.empty();
    };
    if (mask) {
        tryName("Hidden/" + name + " (TextureClip)");
    } else if (clipCount_ > 0) {
        // The soft clip variant is tried only after both numbered names failed, and only for a
        // single region.
        if (!tryName("Hidden/" + name + " " + std::to_string(clipCount_)) &&
            !tryName(name + " " + std::to_string(clipCount_)) && clipCount_ == 1) {
            legacySoftClip_ = tryName(name + " (SoftClip)");
        }
    } else {
        tryName(name);
    }
    if (found.empty()) tryName(kDefaultShader);
    if (!base_) {
        dynamic_ = std::make_shared<Render::Material>(found.empty() ? std::string(kDefaultShader) : found);
        return;
    }
    dynamic_ = std::make_shared<Render::Material>(*base_);
    CopyOnto(*dynamic_, *base_);
    // If not even the default shader is found, the copy keeps the base material's shader.
    if (!found.empty()) {
        dynamic_->SetShaderName(found);
    } else if (clipCount_ > 0) {
        Engine::Debug::LogError(Engine::Format("{0} shader doesn't have a clipped shader version for {1} clip regions",
                                               shaderKey_, clipCount_));
    }
}

}  // namespace Quillory::UI

