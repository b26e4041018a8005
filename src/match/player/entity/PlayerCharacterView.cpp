/*
 * Shapes one character's model on top of its animation: turns the head towards the current target,
 * smooths chest and pelvis, fades or hides the body and dissolves it after death. Init comes
 * first, since it binds the bones and subscribes to the player's events; those events then set the
 * flags that LateUpdate and Update act on. LateUpdate moves bones through BoneFollow, which
 * remembers the last written rotation so that the next drawn frame continues from it. Update runs
 * the dissolve and leaves the update pass when there is none. Effects such as the floor marker or
 * the hit go through optional hooks in links, tested before the call.
 */
#include "match/player/entity/PlayerCharacterView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "abilities/PlayerAbilitiesController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/UpdateIdle.h"
#include "platform/render/FrameDrawing.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Quillory::Match {

namespace {

std::string Upper(std::string s) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Degrees in (-180, 180], so the return test compares turns, not wrapped values.
float Signed(float degrees) {
    // fmod keeps the sign of its input, so both ends need a correction: 350 becomes -10, -190
    // becomes 170, and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// The transform's own Euler convention, so angles read from it rebuild the same rotation.
glm::quat FromEuler(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

glm::vec3 EulerOf(const glm::quat& q) {
    return glm::degrees(glm::eulerAngles(q));
}

// Builds a rotation whose Z axis points along the direction, which must not be zero because it is
// normalised.
glm::quat LookAlong(glm::vec3 direction) {
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 up(0, 1, 0);
    // Near the vertical the cross product with Y shrinks to zero and could not be normalised, so Z
    // stands in as the up vector.
    if (std::abs(glm::dot(f, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
    const glm::vec3 r = glm::normalize(glm::cross(up, f));
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

// Share of the way to the goal for this step. The clamp keeps a long step from overshooting: speed
// 10 over 0.25 s gives 2.5, which becomes 1 and lands on the goal.
float Factor(float speed, float elapsed) {
    return std::clamp(elapsed * speed, 0.0f, 1.0f);
}

}  // namespace

PlayerCharacterView::~PlayerCharacterView() {
    // The handlers capture this, so they must leave the player's events before the view is gone.
    Unsubscribe();
}

void PlayerCharacterView::Unsubscribe() {
    PlayerBaseEntity* p = player_.Get();
    if (!p) return;
    const auto key = Engine::EventKey::Of(this);
    p->Killed.Remove(key);
    p->Respawned.Remove(key);
    if (auto* abilities = p->GetComponent<Abilities::PlayerAbilitiesController>()) {
        abilities->AbilityActivated.Remove(key);
        abilities->AbilityDeactivated.Remove(key);
    }
    p->DamageTaken.Remove(key);
}

void PlayerCharacterView::Init(PlayerBaseEntity* player, const std::string&, const std::string&) {
    // A second Init may bring another player; the handlers on the former one have to go while
    // player_ still names it.
    Unsubscribe();
    player_ = player;
    if (player) {
        const auto key = Engine::EventKey::Of(this);
        player->Killed.Add(key, [this](const std::string&) { OnKilled(); }).Detach();
        player->Respawned.Add(key, [this] { OnRespawned(); }).Detach();
        if (auto* abilities = player->GetComponent<Abilities::PlayerAbilitiesController>()) {
            abilities->AbilityActivated.Add(key, [this](const std::string& a) { OnAbilityActivated(a); }).Detach();
            abilities->AbilityDeactivated.Add(key, [this](const std::string& a) { OnAbilityDeactivated(a); }).Detach();
        }
        player->DamageTaken.Add(key, [this](float amount, CombatConstructionSystem::IDamageDealer* dealer) {
            OnDamageTaken(amount, dealer);
        }).Detach();
    }
    // The last renderer with a material names the outline width.
    for (Render::Renderer* r : MainRenderers()) {
        // Keeps the full width as a value, because the dissolve scales the material's width down
        // and a respawn has to restore it.
        if (!r->sharedMaterials().empty() && r->sharedMaterials()[0])
            outlineWidth_ = r->sharedMaterials()[0]->GetFloat(std::string_view("_OutlineWidth"));
    }
    hiddenMeshColor_ = Render::Color(defaultMeshColor.r, defaultMeshColor.g, defaultMeshColor.b, kHiddenAlpha);
    hiddenOutlineColor_ = Render::Color(0, 0, 0, kHiddenAlpha);
    if (Engine::Transform* h = headRotator.Get()) {
        head_.Bind(*h);
        // The rest angle against which TurnHead decides that the head has finished returning.
        headBindLocalEuler_ = h->localEulerAngles();
    }
    if (rotateChestAndPelvis) {
        if (Engine::Transform* c = chestRotator.Get()) chest_.Bind(*c);
        if (Engine::Transform* b = pelvisRotator.Get()) pelvis_.Bind(*b);
    }
}

void PlayerCharacterView::OnAbilityActivated(const std::string&) {
    // The ability's name is not looked at. A blocked head does not freeze: TurnHead skips the
    // target and eases back to the animated pose.
    if (blockHeadRotationOnActiveAbility) headBlocked_ = true;
}

void PlayerCharacterView::OnAbilityDeactivated(const std::string&) {
    if (blockHeadRotationOnActiveAbility) headBlocked_ = false;
}

void PlayerCharacterView::BoneFollow::Bind(Engine::Transform& bone) {
    lastWorldEuler = bone.eulerAngles();
    // Starting with pose and written equal makes the first Pose call return the bound rotation
    // unless the bone has moved since.
    pose = written = bone.localRotation();
    ready = true;
}

glm::quat PlayerCharacterView::BoneFollow::Pose(Engine::Transform& bone) {
    const glm::quat now = bone.localRotation();
    // If nothing has posed the bone since Store, it still holds our own smoothed result, and
    // taking that as the pose would make the smoothing chase itself. The absolute value is needed
    // because q and -q are the same rotation. The threshold corresponds to about 0.16 degrees, so
    // a new pose closer than that to the last write counts as unchanged.
    if (std::abs(glm::dot(now, written)) < 0.999999f) pose = now;  // posed anew since our last write
    return pose;
}

void PlayerCharacterView::BoneFollow::Store(Engine::Transform& bone) {
    // Read back from the bone after the final write, so Pose compares with what the bone really
    // holds. The world angles let the next step start from where the bone faced, even if the body
    // has turned beneath it.
    written = bone.localRotation();
    lastWorldEuler = bone.eulerAngles();
}

void PlayerCharacterView::LateUpdate() {
    // Cleared ahead of the early returns, so a frame that does not turn the head never reports an
    // old turn.
    headTurned_ = false;
    if (!player_.Get()) return;
    // The bones only shape what a camera shows: undrawn frames keep their time for the next drawn one.
    poseTime_ += Engine::Time::deltaTime();
    if (!Render::FrameDrawing::Drawing()) return;
    // Three steps of 0.02 s, of which only the last is drawn, give one smoothing step of 0.06 s.
    const float elapsed = poseTime_;
    poseTime_ = 0;
    if (Engine::Transform* h = headRotator.Get(); h && head_.ready) {
        // While the hook answers true the head is left as posed, and head_ keeps the rotation from
        // its last TurnHead.
        if (!(links.abilityHoldsIdle && links.abilityHoldsIdle(*this))) TurnHead(*h, elapsed);
    }
    if (rotateChestAndPelvis) {
        if (Engine::Transform* c = chestRotator.Get(); c && chest_.ready)
            SmoothBone(*c, chest_, chestRotationSpeed, rotateChestByX, elapsed);
        if (Engine::Transform* b = pelvisRotator.Get(); b && pelvis_.ready)
            SmoothBone(*b, pelvis_, pelvisRotationSpeed, rotatePelvisByX, elapsed);
    }
}

void PlayerCharacterView::TurnHead(Engine::Transform& head, float elapsed) {
    // Must be read before the first write below, which would otherwise be taken for a new
    // animation pose.
    const glm::quat pose = head_.Pose(head);
    const glm::vec3 poseLocalEuler = EulerOf(pose);
    // Starts from last time's world rotation, so a turning body does not carry the head along at
    // once.
    head.SetRotation(FromEuler(head_.lastWorldEuler));
    // Only the turning axis keeps the bone's own angle; the other two follow the animation.
    auto constrain = [&] {
        const glm::vec3 e = head.localEulerAngles();
        head.SetLocalRotation(FromEuler(rotateHeadByY ? glm::vec3(poseLocalEuler.x, e.y, poseLocalEuler.z)
                                                      : glm::vec3(e.x, poseLocalEuler.y, poseLocalEuler.z)));
    };
    bool turned = false;
    PlayerBaseEntity* p = player_.Get();
    ITargetable* target = p ? p->CurrentTarget() : nullptr;
    CombatConstructionSystem::IDamageable* d = target ? target->Damageable() : nullptr;
    Engine::Transform* targetTransform = d ? d->mainTransform() : nullptr;
    if (!headBlocked_ && targetTransform) {
        glm::vec3 to = targetTransform->position() - transform()->position();
        // Height is dropped from both vectors, so the angle is purely horizontal and a target on
        // higher ground does not tilt the head.
        to.y = 0;
        glm::vec3 forward = transform()->forward();
        forward.y = 0;
        // A target directly above or below leaves no horizontal direction, and normalising a zero
        // vector would yield NaN.
        if (glm::length(to) > 1e-5f && glm::length(forward) > 1e-5f) {
            to = glm::normalize(to);
            forward = glm::normalize(forward);
            // Signed about the up axis, positive turning right (clockwise seen from above).
            const float a = glm::degrees(std::atan2(glm::cross(forward, to).y, glm::dot(forward, to)));
            // Two limits work together: the first says when to look, the second how far. With
            // angleForLookingAtTarget 120 and maxHeadRotationAngle 60, a target at 90 degrees
            // turns the head to 60, and one at 130 lets it return.
            if (std::abs(a) < angleForLookingAtTarget || std::abs(a) < maxHeadRotationAngle) {
                glm::vec3 look = to;
                if (std::abs(a) > maxHeadRotationAngle) {
                    const float limit = glm::radians(a > 0 ? maxHeadRotationAngle : -maxHeadRotationAngle);
                    look = glm::angleAxis(limit, rotateHeadByY ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)) *
                           transform()->forward();
                }
                glm::quat goal = LookAlong(look);
                // Multiplying on the right turns the goal about its own Y axis, so the bone's X
                // axis rather than its Z axis faces along look.
                if (!rotateHeadByY) goal = goal * glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
                head.SetRotation(glm::slerp(head.rotation(), goal, Factor(headRotationAtTargetSpeed, elapsed)));
                // The slerp moves all three angles, so the two that belong to the animation are
                // put back afterwards.
                constrain();
                turned = true;
                headTurned_ = true;
                // Set while still turning, so the first step without a target already uses the
                // return speed.
                headReturning_ = true;
            }
        }
    }
    if (!turned) {
        constrain();
        head.SetLocalRotation(glm::slerp(head.localRotation(), pose,
                                         Factor(headReturning_ ? headRotationReturnSpeed : headRotationSpeed, elapsed)));
        if (headReturning_) {
            const int axis = rotateHeadByY ? 1 : 0;
            // Signed is needed because angles may wrap: with a rest angle of 0, a reading of 358.5
            // becomes -1.5, lies within the 2 degrees and ends the return.
            const float now = std::abs(Signed(head.localEulerAngles()[axis]));
            if (std::abs(now - std::abs(Signed(headBindLocalEuler_[axis]))) <= 2.0f) headReturning_ = false;
        }
    }
    head_.Store(head);
}

void PlayerCharacterView::SmoothBone(Engine::Transform& bone, BoneFollow& state, float speed, bool keepX,
                                     float elapsed) {
    const glm::quat pose = state.Pose(bone);
    // With rotateToIdentity the bone heads for its parent's orientation; the animated pose then
    // only supplies the starting angles of the two axes that are not kept.
    const glm::quat goal = rotateToIdentity ? glm::quat(1, 0, 0, 0) : pose;
    const glm::vec3 poseEuler = EulerOf(pose);
    bone.SetRotation(FromEuler(state.lastWorldEuler));
    const glm::vec3 e = bone.localEulerAngles();
    // keepX picks the axis, X or Y, that keeps the lagging angle; the others start from the pose
    // before the slerp pulls the whole bone towards the goal.
    bone.SetLocalRotation(FromEuler(keepX ? glm::vec3(e.x, poseEuler.y, poseEuler.z)
                                          : glm::vec3(poseEuler.x, e.y, poseEuler.z)));
    bone.SetLocalRotation(glm::slerp(bone.localRotation(), goal, Factor(speed, elapsed)));
    state.Store(bone);
}

std::vector<Render::Renderer*> PlayerCharacterView::MainRenderers() const {
    std::vector<Render::Renderer*> out;
    // An empty list means that the character's child renderers are used; SetMaterialColors makes
    // the same choice and must stay in step with this.
    if (playerMainRenderers.empty()) return gameObject()->GetComponentsInChildren<Render::Renderer>(true);
    for (const auto& r : playerMainRenderers)
        if (Render::Renderer* p = r.Get()) out.push_back(p);
    return out;
}

void PlayerCharacterView::SetInvisible(bool value, bool forced) {
    // A repeated call with the same value changes nothing and raises no event, even if forced
    // differs.
    if (invisible == value) return;
    PlayerBaseEntity* p = player_.Get();
    // Without a player the view counts as not on the local team, so it is hidden outright rather
    // than faded.
    const bool localTeam = p && p->IsLocalTeam();
    if (!localTeam && links.setFloorMarkerShown) links.setFloorMarkerShown(*this, !value);
    if (!localTeam || forced) {
        for (Render::Renderer* r : MainRenderers()) r->SetEnabled(!value);
    } else {
        // Teammates stay visible but faded. Ending invisibility inside grass keeps the fade, since
        // grass asks for the same look.
        const bool inGrass = links.isInGrass && links.isInGrass(*this);
        if (value || inGrass) {
            SetMaterialColors({{kColorId, hiddenMeshColor_}, {kOutlineColorId, hiddenOutlineColor_}});
        } else {
            SetMaterialColors({{kColorId, defaultMeshColor}, {kOutlineColorId, Render::Color::Black()}});
        }
    }
    // Stored before the event is raised, so handlers that read the field see the new state.
    invisible = value;
    InvisibilityChanged.Raise(value, forced);
}

// The grass fade sets these every frame: the renderers and their materials are read in place
// rather than copied into lists, and the properties come by id, not by name.
void PlayerCharacterView::SetMaterialColors(std::initializer_list<std::pair<int32_t, Render::Color>> colors) {
    auto apply = [&colors](Render::Renderer& r) {
        for (const auto& m : r.ownMaterials()) {
            if (!m) continue;
            for (const auto& [id, c] : colors) m->SetColor(id, c);
        }
    };
    if (playerMainRenderers.empty()) {
        for (Render::Renderer* r : gameObject()->GetComponentsInChildren<Render::Renderer>(true)) apply(*r);
        return;
    }
    for (const auto& r : playerMainRenderers)
        if (Render::Renderer* p = r.Get()) apply(*p);
}

float PlayerCharacterView::PlayerRotationLerpMultiplier() const {
    const PlayerBaseEntity* p = player_.Get();
    return playerRotationLerpMultiplier * (p ? p->BuffMultiplier(BuffType::RotationSpeed) : 1.0f);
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
    // Health is tested as it stands when the event arrives, so a blow that has already brought it
    // to zero plays no hit effect.
    if (!p || p->CurrentHealth() <= 0 || invisible || !links.playDamageEffect) return;
    glm::vec3 direction = transform()->forward();
    // The vector is not normalised: its length is the distance to the dealer.
    if (Engine::Transform* from = dealer ? dealer->mainTransform() : nullptr) direction = transform()->position() - from->position();
    StartCoroutine(HitEffectRoutine(direction, amount));
}

// The parameters are taken by value because the routine outlives the call that started it. The
// direction is fixed at the hit, while the position is read after the wait, so the effect appears
// where the character is by then.
Engine::Routine PlayerCharacterView::HitEffectRoutine(glm::vec3 direction, float amount) {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    if (links.playDamageEffect) links.playDamageEffect(*this, transform()->position(), direction, amount);
}

void PlayerCharacterView::OnKilled() {
    // An invisible character is shown again first, so that its dissolve can be seen.
    SetInvisible(false, false);
    dissolving_ = true;
    dissolveElapsed_ = 0;
    // Update takes itself out of the pass when idle, so setting dissolving_ alone would not start
    // the dissolve.
    Engine::SetUpdateIdle(*this, false);
}

void PlayerCharacterView::OnRespawned() {
    // A respawn can come in mid-dissolve; clearing the flag stops Update from overwriting the
    // values restored below.
    dissolving_ = false;
    SetToggledObjectsShown(true);
    SetMaterialFloats({{"_Amount", 1.0f}, {"_OutlineWidth", outlineWidth_}});
}

// Its Update only dissolves the body: out of the Update pass while there is none to dissolve.
void PlayerCharacterView::Update() {
    if (!dissolving_) {
        Engine::SetUpdateIdle(*this, true);
        return;
    }
    dissolveElapsed_ += Engine::Time::deltaTime();
    // With a duration of 2 s, 0.5 s in gives t = 0.25: _Amount is 0.75 and the outline has three
    // quarters of its width. A duration of zero or less skips the division and finishes in one
    // update.
    const float t = bodyDisapearTime > 0 ? std::min(1.0f, dissolveElapsed_ / bodyDisapearTime) : 1.0f;
    SetMaterialFloats({{"_Amount", 1.0f - t}, {"_OutlineWidth", outlineWidth_ * (1.0f - t)}});
    if (dissolveElapsed_ >= bodyDisapearTime) {
        SetToggledObjectsShown(false);
        dissolving_ = false;
    }
}

// Gives target the mesh of source while keeping target's own skeleton. Skin weights refer to bones
// by index, so target's bones are reordered to source's order, matched by name without regard to
// case: target [Hip, Head] with source [head, hip] becomes [Head, Hip].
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
    // The list keeps target's length. Slots without a source bone or a matching name stay empty.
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
    // Replaced only at the end, because the name table and both sizes are taken from the old list.
    target.bones = std::move(bones);
}

}  // namespace Quillory::Match
