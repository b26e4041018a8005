#pragma once
#include "abilities/Buff.h"
#include "match/world/pickables/PickableItem.h"

namespace Quillory::Match {

// A buff pickup: the local collector gets the buff (the others receive it by remote call), and a
// damage-up buff shows its effects on the collector on every client.
class BuffBonus : public PickableItem {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Abilities::Buff buff;

    void ApplyToLocalCollector(PlayerBaseEntity& player) override;
    void OnPicked(PlayerBaseEntity& player) override;
};

}  // namespace Quillory::Match
