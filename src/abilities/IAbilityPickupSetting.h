#pragma once
#include <cstdint>

#include "platform/engine/Service.h"

namespace Quillory::Abilities {

// How a battle-royale match hands out abilities: charged by play (the default), picked up on the
// map and used once each, or picked up beside a gadget held from the start with two charges.
enum class AbilityPickups : int32_t { Charged = 0, Picked = 1, PickedWithGadget = 2 };

// The match setting that chooses the battle-royale receiver: the mode selection's additional game
// mode option (1 picked, 2 picked with the gadget; any other value charges).
class IAbilityPickupSetting : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    virtual AbilityPickups BattleRoyalePickups() { return AbilityPickups::Charged; }
};

}  // namespace Quillory::Abilities
