#pragma once
#include <memory>

#include "mobs/MobTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Animation {
class Animator;
class AnimatorController;
}  // namespace Animation

namespace Quillory::Mobs {

class MobBaseController;

// Drives the mob's animator by three state flags; the attack clips' events drive the attack.
class MobAnimatorController : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    // The standard mob graph's attack clip: the pose begins, then the shot.
    static constexpr float kAttackClipLength = 1.0f;
    static constexpr float kPreShootTime = 0.25f;
    static constexpr float kShootTime = 0.5f;

    Engine::Ref<Animation::Animator> _animator;

    // Idle, walk and attack, switched by the three state flags; the attack clip calls the events.
    static std::shared_ptr<Animation::AnimatorController> StandardGraph();

    void Init(MobBaseController& mob);
    void SetState(MobAnimState state);
    void SetAttackSpeed(float value);
    MobAnimState CurrentState() const { return current_; }
    void OnShootEventRaised();
    void OnPreShootEventRaised();

  private:
    Engine::Ref<MobBaseController> mob_;
    MobAnimState current_ = MobAnimState::Idle;
};

}  // namespace Quillory::Mobs
