/*
 * Declares the per-world controller that keeps the list of teammate pointers, which callers can
 * read but only AddTeammatePointer extends.
 */
#pragma once
#include <vector>

#include "core/pools/PoolItemDealer.h"
#include "match/interface/UIPointerTeammate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {

// Keeps a pointer for every teammate and moves them after everything else each frame.
class UIPointersController : public Engine::Behaviour {
  public:
    struct Statics {
        // Empty before Awake and after the holder's OnDestroy, so Instance() can return null.
        Engine::Ref<UIPointersController> instance;
    };
    static UIPointersController* Instance();

    Core::PoolItemDealer teammateIndicatorPoolItem;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    UIPointerTeammate* AddTeammatePointer(PlayerBaseEntity* entity);
    const std::vector<Engine::Ref<UIPointerTeammate>>& Pointers() const { return pointers_; }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    // Checked references rather than plain pointers, in the order added.
    std::vector<Engine::Ref<UIPointerTeammate>> pointers_;
};

}  // namespace Quillory::Match
