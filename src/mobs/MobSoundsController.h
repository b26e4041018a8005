#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Mobs {

class MobBaseController;

// Plays a one-shot when the mob becomes the local player's target (its target mark appears).
class MobSoundsController : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string targetMarkAppearEventPath;

    void Init(MobBaseController& mob);
    void PlayTargetMarkSound();
    void OnDestroy() override;

  private:
    Engine::Ref<MobBaseController> mob_;
};

}  // namespace Quillory::Mobs
