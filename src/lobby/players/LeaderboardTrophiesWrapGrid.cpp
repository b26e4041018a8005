/*
 * Gives the base grid a factory that makes player rows from the item template, and registers the
 * grid's fields under their names.
 */
#include "lobby/players/LeaderboardTrophiesWrapGrid.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Quillory::Lobby {

void LeaderboardTrophiesWrapGrid::Awake() {
    // Must be in place before the base Awake below. The template path is read when a row is made,
    // not here; a path without a template is logged and gives a null view.
    viewFactory = [this](Engine::Transform* parent) -> Engine::GameObject* {
        auto& res = Engine::Resources::Current();
        auto t = res.Exists(itemTemplate) ? res.LoadTemplate(itemTemplate) : nullptr;
        if (!t) {
            Engine::Debug::LogError("[LeaderboardTrophiesWrapGrid] no template at " + itemTemplate);
            return nullptr;
        }
        return res.Instantiate(*t, parent);
    };
    UI::DynamicWrapGrid<std::shared_ptr<TrophiesLeaderboardPlayer>>::Awake();
}

void LeaderboardTrophiesWrapGrid::Register(Engine::ComponentRegistry& registry) {
    using G = LeaderboardTrophiesWrapGrid;
    registry.Register<G>("LeaderboardTrophiesWrapGrid")
        .Reference("scrollView", static_cast<Engine::Ref<Gui::ScrollView> G::*>(&G::scrollView))
        .Field("itemsCount", static_cast<int32_t G::*>(&G::itemsCount))
        .Field("itemTemplate", &G::itemTemplate);
}

}  // namespace Quillory::Lobby
