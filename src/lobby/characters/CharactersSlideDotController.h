#pragma once
#include <cstdint>

#include "platform/animation/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The characters slide's dot: how many characters can be upgraded and how many are new.
class CharactersSlideDotController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> catsToUgradelabel;
    Engine::Ref<Gui::Label> newCatslabel;
    Engine::Ref<Animation::Animator> indicationsAnimator;

    int32_t Upgradable() const { return upgradable_; }
    int32_t NewCats() const { return new_; }
    void RecountUpgradable();
    void RecountNew();

    void Awake() override;

private:
    void Show();
    int32_t upgradable_ = 0;
    int32_t new_ = 0;
};

}  // namespace Quillory::Lobby
