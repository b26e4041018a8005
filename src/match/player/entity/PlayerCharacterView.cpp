#include "match/player/entity/PlayerCharacterView.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Quillory::Match {

namespace {

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

PlayerCharacterView::~PlayerCharacterView() {
    Unsubscribe();
}

void PlayerCharacterView::Unsubscribe() {
    PlayerBaseEntity* p = player_.Get();
    if (!p) return;
    const auto key = Engine::EventKey::Of(this);
    p->Killed.Remove(key);
    p->Respawned.Remove(key);
    p->DamageTaken.Remove(key);
}

void PlayerCharacterView::Init(PlayerBaseEntity* player, const std::string&, const std::string&) {
    Unsubscribe();
    player_ = player;
    if (player) {
        const auto key = Engine::EventKey::Of(this);
        player->Killed.Add(key, [this](const std::string&) { OnKilled(); });
        player->Respawned.Add(key, [this] { OnRespawned(); });
        player->DamageTaken.Add(key, [this](float amount, CombatConstructionSystem::IDamageDealer* dealer) {
            OnDamageTaken(amount, dealer);
        });
    }
    // The last renderer with a material names the outline width.
    for (Render::Renderer* r : MainRenderers()) {
        if (!r->sharedMaterials().empty() && r->sharedMaterials()[0])
            outlineWidth_ = r->sharedMaterials()[0]->GetFloat(std::string_view("_OutlineWidth"));
    }
    hiddenMeshColor_ = Render::Color(defaultMeshColor.r, defaultMeshColor.g, defaultMeshColor.b, kHiddenAlpha);
    hiddenOutlineColor_ = Render::Color(0, 0, 0, kHiddenAlpha);
}

std::vector<Render::Renderer*> PlayerCharacterView::MainRenderers() const {
    std::vector<Render::Renderer*> out;
    if (playerMainRenderers.empty()) return gameObject()->GetComponentsInChildren<Render::Renderer>(true);
    for (const auto& r : playerMainRenderers)
        if (Render::Renderer* p = r.Get()) out.push_back(p);
    return out;
}

void PlayerCharacterView::SetInvisible(bool value, bool forced) {
    if (invisible == value) return;
    PlayerBaseEntity* p = player_.Get();
    const bool localTeam = p && p->IsLocalTeam();
    if (!localTeam && links.setFloorMarkerShown) links.setFloorMarkerShown(*this, !value);
    if (!localTeam || forced) {
        for (Render::Renderer* r : MainRenderers()) r->SetEnabled(!value);
    } else {
        const bool inGrass = links.isInGrass && links.isInGrass(*this);
        if (value || inGrass) {
            SetMaterialColors({{"_Color", hiddenMeshColor_}, {"_OutlineColor", hiddenOutlineColor_}});
        } else {
            SetMaterialColors({{"_Color", defaultMeshColor}, {"_OutlineColor", Render::Color::Black()}});
        }
    }
    invisible = value;
    InvisibilityChanged.Raise(value, forced);
}

void PlayerCharacterView::SetMaterialColors(const std::vector<std::pair<std::string, Render::Color>>& colors) {
    for (Render::Renderer* r : MainRenderers()) {
        for (const auto& m : r->materials()) {
            if (!m) continue;
            for (const auto& [name, c] : colors) m->SetColor(std::string_view(name), c);
        }
    }
}

void PlayerCharacterView::SetMaterialFloats(const std::vector<std::pair<std::string, float>>& values) {
    for (Render::Renderer* r : MainRenderers()) {
        for (const auto& m : r->materials()) {
            if (!m) continue;
            for (const auto& [name, v] : values) m->SetFloat(std::string_view(name), v);
        }
    }
}

void PlayerCharacterView::SetToggledObjectsShown(bool shown) {
    if (links.setToggledObjectsShown) links.setToggledObjectsShown(*this, shown);
}

void PlayerCharacterView::PlayShakeEffect(float seconds) {
    if (links.playShakeEffect) links.playShakeEffect(*this, seconds);
}

// A hit on a living, visible character shows on its model two frames later, pushed away from the
// dealer (or along the view's forward without one).
void PlayerCharacterView::OnDamageTaken(float amount, CombatConstructionSystem::IDamageDealer* dealer) {
    PlayerBaseEntity* p = player_.Get();
    if (!p || p->CurrentHealth() <= 0 || invisible || !links.playDamageEffect) return;
    glm::vec3 direction = transform()->forward();
    if (Engine::Transform* from = dealer ? dealer->mainTransform() : nullptr) direction = transform()->position() - from->position();
    StartCoroutine(HitEffectRoutine(direction, amount));
}

Engine::Routine PlayerCharacterView::HitEffectRoutine(glm::vec3 direction, float amount) {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    if (links.playDamageEffect) links.playDamageEffect(*this, transform()->position(), direction, amount);
}

void PlayerCharacterView::OnKilled() {
    SetInvisible(false, false);
    dissolving_ = true;
    dissolveElapsed_ = 0;
}

void PlayerCharacterView::OnRespawned() {
    dissolving_ = false;
    SetToggledObjectsShown(true);
    SetMaterialFloats({{"_Amount", 1.0f}, {"_OutlineWidth", outlineWidth_}});
}

void PlayerCharacterView::Update() {
    if (!dissolving_) return;
    dissolveElapsed_ += Engine::Time::deltaTime();
    const float t = bodyDisapearTime > 0 ? std::min(1.0f, dissolveElapsed_ / bodyDisapearTime) : 1.0f;
    SetMaterialFloats({{"_Amount", 1.0f - t}, {"_OutlineWidth", outlineWidth_ * (1.0f - t)}});
    if (dissolveElapsed_ >= bodyDisapearTime) {
        SetToggledObjectsShown(false);
        dissolving_ = false;
    }
}

void PlayerCharacterView::TransplantMesh(Render::SkinnedMeshRenderer& target, const Render::SkinnedMeshRenderer& source) {
    if (target.sharedMesh && target.sharedMesh == source.sharedMesh) return;
    target.sharedMesh = source.sharedMesh;
    std::unordered_map<std::string, Engine::Ref<Engine::Transform>> byName;
    for (const auto& b : target.bones) {
        Engine::Transform* bone = b.Get();
        if (!bone) {
            Engine::Debug::LogError("Player's bone is NULL!");
            continue;
        }
        byName.emplace(Upper(bone->gameObject()->name()), bone);  // the first of a name wins
    }
    std::vector<Engine::Ref<Engine::Transform>> bones(target.bones.size());
    const size_t common = std::min(target.bones.size(), source.bones.size());
    for (size_t i = 0; i < common; ++i) {
        Engine::Transform* src = source.bones[i].Get();
        const std::string name = src ? Upper(src->gameObject()->name()) : std::string();
        auto it = byName.find(name);
        if (it != byName.end()) {
            bones[i] = it->second;
        } else {
            Engine::Debug::LogError("Can't find ZevirUzeraz bone " + name + " in player's mesh");
        }
    }
    target.bones = std::move(bones);
}

}  // namespace Quillory::Match
