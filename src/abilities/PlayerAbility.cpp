#include "abilities/PlayerAbility.h"

#include "combat/IDamageDealer.h"

namespace Quillory::Abilities {

bool PlayerAbility::IsMine() const { return owner && owner->IsMine(); }

}  // namespace Quillory::Abilities
