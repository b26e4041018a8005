#pragma once
#include <cstdint>
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

class GadgetBRInGameAbilitiesReceiving;
class PlayerAbilitiesController;

// Shows the local player's gadget charges; hides itself under any other receiver.
class GadgetChargesCountUI : public Engine::Behaviour {
  public:
    struct Statics {
        // The local player's abilities controller once the match controller is ready and the
        // local entity has initialised; none before.
        std::function<PlayerAbilitiesController*()> readyLocalController;
    };
    static Statics& S();

    Engine::Ref<Gui::Label> gadgetChargeCountLabel;

    void Update() override;
    int32_t ShownCount() const { return shownCount_; }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    bool bound_ = false;
    Engine::Ref<GadgetBRInGameAbilitiesReceiving> boundReceiver_;
    int32_t shownCount_ = 3;
};

}  // namespace Quillory::Abilities
