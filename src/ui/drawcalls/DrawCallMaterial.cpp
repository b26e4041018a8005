#include "ui/drawcalls/DrawCallMaterial.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/render/ShaderLibrary.h"
#include "ui/drawcalls/DrawCallMaterialPool.h"

namespace Quillory::UI {

namespace {
void EraseAll(std::string& s, const std::string& part) {
    for (auto pos = s.find(part); pos != std::string::npos; pos = s.find(part)) s.erase(pos, part.size());
}

void CopyOnto(Render::Material& target, const Render::Material& source) {
    target.properties() = source.properties();
    for (const auto& k : source.shaderKeywords()) target.EnableKeyword(k);
}
}  // namespace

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
    if (dynamic_) dynamic_->renderQueue = q;
}

int32_t DrawCallMaterial::ClipCount(const Gui::Panel* panel) {
    int32_t n = 0;
    for (const Gui::Panel* p = panel; p;) {
        if (p->hasClipping()) ++n;
        const Engine::Transform* parent = p->transform()->parent();
        p = parent ? parent->gameObject()->GetComponentInParent<Gui::Panel>() : nullptr;
    }
    return n;
}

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
    if (!panel) return;
    const bool mask = panel->clipping() == Gui::Clipping::TextureMask;
    if (rebuild_ || !dynamic_ || clipCount_ != ClipCount(panel) || textureClip_ != mask) Replace(panel);
    rebuild_ = false;
}

void DrawCallMaterial::Release() {
    GiveBack();
    base_.reset();
}

void DrawCallMaterial::GiveBack() {
    if (!dynamic_) return;
    auto* pool = DrawCallMaterialPool::Instance();
    // A material the pool does not hold is dropped, as destroying it would be.
    if (pool) pool->Release(dynamic_->shaderName(), dynamic_);
    dynamic_.reset();
}

void DrawCallMaterial::Replace(const Gui::Panel* panel) {
    GiveBack();
    Build(panel);
    if (dynamic_) dynamic_->renderQueue = renderQueue_;
}

void DrawCallMaterial::Build(const Gui::Panel* panel) {
    legacySoftClip_ = false;
    clipCount_ = ClipCount(panel);
    const bool mask = panel && panel->clipping() == Gui::Clipping::TextureMask;
    textureClip_ = mask;
    const std::string source = !shader_.empty() ? shader_ : base_ ? base_->shaderName() : kDefaultShader;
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
    auto tryName = [&](const std::string& candidate) {
        shaderKey_ = candidate;
        if (found.empty() && Render::ShaderLibrary::Find(candidate)) found = candidate;
        return !found.empty();
    };
    if (mask) {
        tryName("Hidden/" + name + " (TextureClip)");
    } else if (clipCount_ > 0) {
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
    if (!found.empty()) {
        dynamic_->SetShaderName(found);
    } else if (clipCount_ > 0) {
        Engine::Debug::LogError(Engine::Format("{0} shader doesn't have a clipped shader version for {1} clip regions",
                                               shaderKey_, clipCount_));
    }
}

}  // namespace Quillory::UI

