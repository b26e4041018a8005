/*
 * Gives the base grid a factory that makes clan rows from the item template, and registers the
 * grid's fields under their names.
 */
#include "lobby/players/LeaderboardClansWrapGrid.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Quillory::Lobby {

void LeaderboardClansWrapGrid::Awake() {
    // Must be in place before the base Awake below. The lambda keeps the grid's pointer and looks
    // the template up per row; if there is none, it logs the path and returns null.
    viewFactory = [this](Engine::Transform* parent) -> Engine::GameObject* {
        auto& res = Engine::Resources::Current();
        auto t = res.Exists(itemTemplate) ? res.LoadTemplate(itemTemplate) : nullptr;
        if (!t) {
            Engine::Debug::LogError("[LeaderboardClansWrapGrid] no template at " + itemTemplate);
            return nullptr;
        }
        return res.Instantiate(*t, parent);
    };
    UI::DynamicWrapGrid<std::shared_ptr<ClansLeaderboardClan>>::Awake();
}

void LeaderboardClansWrapGrid::Register(Engine::ComponentRegistry& registry) {
    using G = LeaderboardClansWrapGrid;
    registry.Register<G>("LeaderboardClansWrapGrid")
        .Reference("scrollView", static_cast<Engine::Ref<Gui::ScrollView> G::*>(&G::scrollView))
        .Field("itemsCount", static_cast<int32_t G::*>(&G::itemsCount))
        .Field("itemTemplate", &G::itemTemplate);
}

}  // namespace Quillory::Lobby
