#pragma once
#include <initializer_list>
#include <string_view>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"
#include "platform/render/Shader.h"

namespace Engine {
class Collider;
class Transform;
}
namespace CombatConstructionSystem {
class IDamageDealer;
}
namespace Render {
class Renderer;
class SkinnedMeshRenderer;
}  // namespace Render

namespace Quillory::Match {

class BaseWeapon;
class PlayerAnimationController;
class PlayerBaseEntity;
class VisibilityState;

// The character's visual half: the weapon, the character collider, the aiming settings, the
// attack animation's moments, and the looks of its main renderers (outline, invisibility colours,
// the death dissolve) driven through named material values on the renderers' own instances.
class PlayerCharacterView : public Engine::Behaviour {
  public:
    Engine::Ref<BaseWeapon> weapon;
    // Drives the state machine and raises the attack moments below; none: a stand-in cycle does.
    Engine::Ref<PlayerAnimationController> animationController;
    Engine::Ref<Engine::Collider> characterCollider;
    float maxAngleForAttack = 15;
    float targetFindDistance = 10;
    float playerRotationLerpMultiplier = 12;
    bool invisible = false;
    // Scales the camera's shot kick for this character.
    float cameraShakeMultiplier = 1;
    float aboveHeadUIOffset = 4;
    std::vector<Engine::Ref<Render::Renderer>> playerMainRenderers;
    Render::Color defaultMeshColor = Render::Color::White();
    float bodyDisapearTime = 0.7f;

    // The head (and optionally the chest and pelvis) follow the animation with a lag and the head
    // turns toward the current target.
    Engine::Ref<Engine::Transform> headRotator;
    float headRotationSpeed = 8;
    float headRotationAtTargetSpeed = 6;
    float headRotationReturnSpeed = 10;
    float angleForLookingAtTarget = 90;
    float maxHeadRotationAngle = 45;
    bool rotateHeadByY = false;
    Engine::Ref<Engine::Transform> chestRotator;
    float chestRotationSpeed = 14;
    bool rotateChestByX = false;
    Engine::Ref<Engine::Transform> pelvisRotator;
    float pelvisRotationSpeed = 14;
    bool rotatePelvisByX = false;
    bool rotateChestAndPelvis = false;
    bool rotateToIdentity = false;
    bool blockHeadRotationOnActiveAbility = false;

    // What later layers add: the objects shown with the character's life, the enemy's floor
    // marker and the grass look.
    struct Links {
        std::function<void(PlayerCharacterView&, bool shown)> setToggledObjectsShown;
        std::function<void(PlayerCharacterView&, bool shown)> setFloorMarkerShown;
        std::function<bool(const PlayerCharacterView&)> isInGrass;
        // Whether an ability holds the character in its idle state (the head keeps still).
        std::function<bool(const PlayerCharacterView&)> abilityHoldsIdle;
        // The model's hit effect (point, direction, damage) and shake; unset: none shows.
        std::function<void(PlayerCharacterView&, glm::vec3 point, glm::vec3 direction, float damage)> playDamageEffect;
        std::function<void(PlayerCharacterView&, float seconds)> playShakeEffect;
    };
    Links links;

    // The attack animation's moments (the animation controller raises them).
    Engine::Event<> PreShootMoment;
    Engine::Event<> ShootMoment;
    Engine::Event<> ShootEnded;
    // The attack animation's camera-shake moment.
    Engine::Event<> CameraShakeMoment;
    // Whether the local player sees this character outside grass.
    Engine::Event<bool> GrassVisibilityChanged;
    // (invisible, forced)
    Engine::Event<bool, bool> InvisibilityChanged;

    static constexpr float kHiddenAlpha = 0.57f;

    ~PlayerCharacterView() override;

    // Binds the view to its player: death dissolves it, respawn restores it; reads the outline
    // width of the main renderers.
    void Init(PlayerBaseEntity* player, const std::string& characterId, const std::string& skinName);
    PlayerBaseEntity* Player() const { return player_.Get(); }
    bool IsInvisible() const { return invisible; }
    // How fast the body turns toward where it faces: the character's base rate, scaled by its
    // player's rotation-speed buff.
    float PlayerRotationLerpMultiplier() const;
    void SetInvisible(bool invisible, bool forced);

    // The material properties of the colours written below, named once at compile time.
    static constexpr int32_t kColorId = Render::Shader::PropertyToID("_Color");
    static constexpr int32_t kOutlineColorId = Render::Shader::PropertyToID("_OutlineColor");
    void SetMaterialColors(std::initializer_list<std::pair<int32_t, Render::Color>> colors);
    void SetMaterialFloats(const std::vector<std::pair<std::string, float>>& values);
    void SetToggledObjectsShown(bool shown);
    // Shakes the model for that long (0: its own default).
    void PlayShakeEffect(float seconds);

    float OutlineWidth() const { return outlineWidth_; }
    Render::Color HiddenMeshColor() const { return hiddenMeshColor_; }
    Render::Color HiddenOutlineColor() const { return hiddenOutlineColor_; }
    bool IsDissolving() const { return dissolving_; }

    // The player's visibility state, created by whoever binds the view's looks (its destructor
    // leaves the player's events).
    VisibilityState* Visibility() const { return visibility_.get(); }
    void SetVisibility(std::shared_ptr<VisibilityState> state) { visibility_ = std::move(state); }

    // The main renderers, or every renderer under the view when none is named.
    std::vector<Render::Renderer*> MainRenderers() const;

    // The target takes the source's mesh, driven by the target's own bones matched by upper-cased
    // name; a duplicated name keeps its first bone.
    static void TransplantMesh(Render::SkinnedMeshRenderer& target, const Render::SkinnedMeshRenderer& source);

    void Update() override;
    void LateUpdate() override;

    bool IsHeadBlocked() const { return headBlocked_; }
    bool HeadTurnedThisFrame() const { return headTurned_; }
    bool IsHeadReturning() const { return headReturning_; }
    void OnAbilityActivated(const std::string& ability);
    void OnAbilityDeactivated(const std::string& ability);

  private:
    // A bone's lagging follow of its animation pose. Our animator poses no bones, so a bone whose
    // local rotation is still what this view wrote keeps the pose it last had from elsewhere.
    struct BoneFollow {
        glm::vec3 lastWorldEuler{0};
        glm::quat written{1, 0, 0, 0};
        glm::quat pose{1, 0, 0, 0};
        bool ready = false;
        void Bind(Engine::Transform& bone);
        glm::quat Pose(Engine::Transform& bone);
        void Store(Engine::Transform& bone);
    };
    // `elapsed`: the time since the bones were last posed.
    void TurnHead(Engine::Transform& head, float elapsed);
    void SmoothBone(Engine::Transform& bone, BoneFollow& state, float speed, bool keepX, float elapsed);
    void OnKilled();
    void OnDamageTaken(float amount, CombatConstructionSystem::IDamageDealer* dealer);
    Engine::Routine HitEffectRoutine(glm::vec3 direction, float amount);
    void OnRespawned();
    void Unsubscribe();

    Engine::Ref<PlayerBaseEntity> player_;
    std::shared_ptr<VisibilityState> visibility_;
    float outlineWidth_ = 0;
    Render::Color hiddenMeshColor_{1, 1, 1, kHiddenAlpha};
    Render::Color hiddenOutlineColor_{0, 0, 0, kHiddenAlpha};
    bool dissolving_ = false;
    float dissolveElapsed_ = 0;
    bool headBlocked_ = false, headTurned_ = false, headReturning_ = false;
    BoneFollow head_, chest_, pelvis_;
    float poseTime_ = 0;
    glm::vec3 headBindLocalEuler_{0};
};

}  // namespace Quillory::Match
