#pragma once
#include <cstdint>

#include "economy/chests/ChestRewardView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Shows the chest model of the opening screen: one model at a time under its point, with the
// camera that renders it switched on once a chest is shown.
class ChestRewardsViewer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<ChestRewardsViewer> instance;
    };
    static ChestRewardsViewer* Instance();

    Engine::Ref<Engine::Transform> pointForChest;
    Engine::Ref<Render::Camera> camera;

    // The model of the chest kind ("Prefabs/Chest/" and its name); false when there is none.
    bool ShowChest(int32_t chestId);
    ChestRewardView* CurrentView() const { return view_.Get(); }
    // The model template's name of a chest id: the lobby chests use the small and big chest's.
    static const char* ModelName(int32_t chestId);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<ChestRewardView> view_;
};

}  // namespace Quillory
