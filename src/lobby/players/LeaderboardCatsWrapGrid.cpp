/*
 * Makes the character selector's views from a template and passes their clicks on. Awake hands the
 * base grid a factory, and OnViewCreated hooks each view's click event to the grid's own.
 */
#include "lobby/players/LeaderboardCatsWrapGrid.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Quillory::Lobby {

void LeaderboardCatsWrapGrid::Awake() {
    // Set before the base Awake, so the factory is there for whatever the base starts. It reads
    // itemTemplate on each call; a missing template is logged and gives no view.
    viewFactory = [this](Engine::Transform* parent) -> Engine::GameObject* {
        auto& res = Engine::Resources::Current();
        auto t = res.Exists(itemTemplate) ? res.LoadTemplate(itemTemplate) : nullptr;
        if (!t) {
            Engine::Debug::LogError("[LeaderboardCatsWrapGrid] no template at " + itemTemplate);
            return nullptr;
        }
        return res.Instantiate(*t, parent);
    };
    UI::DynamicWrapGrid<std::shared_ptr<CatItem>>::Awake();
}

void LeaderboardCatsWrapGrid::OnViewCreated(Engine::GameObject* go) {
    auto* item = go ? go->GetComponent<LeaderboardCatsWrapGridItem>() : nullptr;
    // Hooked to the view, not to a cat: after a rebind the click carries the cat the item holds
    // then.
    if (item) item->Clicked.Add([this](const std::shared_ptr<CatItem>& cat) { Clicked.Raise(cat); }).Detach();
}

void LeaderboardCatsWrapGrid::Register(Engine::ComponentRegistry& registry) {
    using G = LeaderboardCatsWrapGrid;
    registry.Register<G>("LeaderboardCatsWrapGrid")
        .Reference("scrollView", static_cast<Engine::Ref<Gui::ScrollView> G::*>(&G::scrollView))
        .Field("itemsCount", static_cast<int32_t G::*>(&G::itemsCount))
        .Field("itemTemplate", &G::itemTemplate);
}

}  // namespace Quillory::Lobby
