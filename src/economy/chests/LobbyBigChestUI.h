#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The big lobby chest's division-token gauge and its information panel: the tap-reward tokens
// still to be had from characters and from mode slots, and the division tokens owned.
class LobbyBigChestUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> chestInfo;
    Engine::Ref<Gui::Label> catsCountLabel;
    Engine::Ref<Engine::Transform> catsFill;
    Engine::Ref<Gui::Label> modesCountLabel;
    Engine::Ref<Engine::Transform> modesFill;
    Engine::Ref<Gui::Label> superChipsTotalCount;
    Engine::Ref<Gui::Label> superChipsCount;
    Engine::Ref<Engine::Transform> currentSuperChipsFill;
    Engine::Ref<Gui::Label> totalAvaliableSuperChips;

    void ShowChestInfo();
    void HideChestInfo();
    void Update() override;

    // avail / total as a fill in [0, 1]; 0 without a positive total.
    static float Fill(int32_t available, int32_t total);
};

}  // namespace Quillory
