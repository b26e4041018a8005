/*
 * Turns a chest id into a template name, loads that template and puts an instance under the
 * display point in place of whatever stood there. The view found on the instance is kept for
 * callers, and its presence tells Start whether the camera may stay on. The current viewer is
 * reached through the world's statics, which Awake fills and OnDestroy clears.
 */
#include "economy/chests/ChestRewardsViewer.h"

#include <string>
#include <vector>

#include "economy/chests/ChestsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
const char* KindName(int32_t chestId) {
    switch (static_cast<ChestItemKind>(chestId)) {
        case ChestItemKind::SmallChest: return "SmallChest";
        case ChestItemKind::BigChest: return "BigChest";
        case ChestItemKind::SmallLobbyChest: return "SmallLobbyChest";
        case ChestItemKind::BigLobbyChest: return "BigLobbyChest";
        case ChestItemKind::MegaChest: return "MegaChest";
    }
    // An id outside the enum gives null, so callers must test the result before building a string
    // from it.
    return nullptr;
}
}  // namespace

ChestRewardsViewer* ChestRewardsViewer::Instance() {
    return Engine::World::Current().Statics<ChestRewardsViewer>().instance.Get();
}

const char* ChestRewardsViewer::ModelName(int32_t chestId) {
    switch (static_cast<ChestItemKind>(chestId)) {
        case ChestItemKind::SmallLobbyChest: return KindName(static_cast<int32_t>(ChestItemKind::SmallChest));
        case ChestItemKind::BigLobbyChest: return KindName(static_cast<int32_t>(ChestItemKind::BigChest));
        default: return KindName(chestId);
    }
}

bool ChestRewardsViewer::ShowChest(int32_t chestId) {
    const char* model = ModelName(chestId);
    auto& resources = Engine::Resources::Current();
    // The template is resolved before anything is touched: on failure the old model, the view and
    // the camera stay as they were.
    auto t = model ? resources.LoadTemplate(std::string("Prefabs/Chest/") + model) : nullptr;
    if (!t) {
        const char* name = KindName(chestId);
        Engine::Debug::LogError("Chest " + std::string(name ? name : std::to_string(chestId)) + " not found!");
        return false;
    }
    Engine::Transform* point = pointForChest.Get();
    if (!point) point = transform();
    // The children are gathered first, because detaching one changes the count and indices that
    // the loop runs on.
    std::vector<Engine::GameObject*> old;
    for (int32_t i = 0; i < point->childCount(); ++i) old.push_back(point->GetChild(i)->gameObject());
    for (auto* go : old) {
        // Destruction waits for the frame's end: the old model leaves the point now.
        go->transform()->SetParent(nullptr, false);
        Engine::World::Current().Destroy(go);
    }
    Engine::GameObject* go = resources.Instantiate(*t, point);
    view_ = Engine::Ref<ChestRewardView>(go ? go->GetComponent<ChestRewardView>() : nullptr);
    if (auto* c = camera.Get()) c->SetEnabled(true);
    // A model without a ChestRewardView gives false, although it is already in place and the
    // camera is on.
    return view_.Get() != nullptr;
}

void ChestRewardsViewer::Awake() { Engine::World::Current().Statics<ChestRewardsViewer>().instance = Engine::Ref<ChestRewardsViewer>(this); }

void ChestRewardsViewer::Start() {
    // ShowChest may have run before Start, and the camera is then left on.
    if (auto* c = camera.Get(); c && !view_) c->SetEnabled(false);
}

void ChestRewardsViewer::OnDestroy() {
    auto& s = Engine::World::Current().Statics<ChestRewardsViewer>();
    // A later viewer may have taken the slot already, and its entry must survive the end of this
    // one.
    if (s.instance.Get() == this) s.instance = Engine::Ref<ChestRewardsViewer>();
}

void ChestRewardsViewer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestRewardsViewer>("ChestRewardsViewer")
        .Reference("pointForChest", &ChestRewardsViewer::pointForChest)
        .Reference("camera", &ChestRewardsViewer::camera);
}

}  // namespace Quillory
