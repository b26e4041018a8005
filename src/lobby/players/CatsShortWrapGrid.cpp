/*
 * Supplies a wrap grid with rows and cells instantiated from template paths. Awake installs the
 * row factory; OnViewCreated then gives each new row its cell factory and, if needed, its first
 * cell. Clicks travel from cell to row to this grid's Clicked event.
 */
#include "lobby/players/CatsShortWrapGrid.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Quillory::PlayerProfile {

namespace {
Engine::GameObject* Make(const std::string& path, Engine::Transform* parent) {
    auto& res = Engine::Resources::Current();
    // A missing template is logged and gives null, which callers have to expect.
    auto t = res.Exists(path) ? res.LoadTemplate(path) : nullptr;
    if (!t) {
        Engine::Debug::LogError("[CatsShortWrapGrid] no template at " + path);
        return nullptr;
    }
    return res.Instantiate(*t, parent);
}
}  // namespace

void CatsShortWrapGrid::Awake() {
    // Set before the base Awake, so that the factory is already in place when that runs.
    viewFactory = [this](Engine::Transform* parent) { return Make(rowTemplate, parent); };
    UI::DynamicWrapGrid<std::vector<Lobby::CatShortInfo>>::Awake();
}

void CatsShortWrapGrid::OnViewCreated(Engine::GameObject* go) {
    auto* row = go ? go->GetComponent<CatsShortWrapGridRow>() : nullptr;
    if (!row) return;
    // Cells go under the row's table if it has one, otherwise directly under the row.
    Engine::Transform* cellParent = row->table ? row->table->transform() : row->transform();
    const std::string path = cellTemplate;
    // The path and parent are captured by value, as both are locals that end with this call.
    row->cellFactory = [path, cellParent](Engine::GameObject*) { return Make(path, cellParent); };
    if (!row->firstCell) {
        if (Engine::GameObject* first = Make(path, cellParent)) row->firstCell = first->GetComponent<CatsShortWrapGridCell>();
    }
    Keep(row->Clicked.Add([this](const Lobby::CatShortInfo& record) { Clicked.Raise(record); }));
}

std::vector<CatsShortWrapGridCell*> CatsShortWrapGrid::Cells() const {
    std::vector<CatsShortWrapGridCell*> out;
    for (auto* view : Views()) {
        auto* row = dynamic_cast<CatsShortWrapGridRow*>(view);
        // Rows and cells switched off themselves are left out; an inactive parent further up is
        // not checked.
        if (!row || !row->gameObject()->activeSelf()) continue;
        for (const auto& c : row->cells)
            if (c && c->gameObject()->activeSelf()) out.push_back(c.Get());
    }
    return out;
}

void CatsShortWrapGrid::Register(Engine::ComponentRegistry& registry) {
    using G = CatsShortWrapGrid;
    // The casts are needed because a pointer to an inherited member has the base class's type, not
    // G's.
    registry.Register<G>("CatsShortWrapGrid")
        .Reference("scrollView", static_cast<Engine::Ref<Gui::ScrollView> G::*>(&G::scrollView))
        .Reference("baseViewItem", static_cast<Engine::Ref<Engine::GameObject> G::*>(&G::baseViewItem))
        .Field("itemsCount", static_cast<int32_t G::*>(&G::itemsCount))
        .Field("rowTemplate", &G::rowTemplate)
        .Field("cellTemplate", &G::cellTemplate);
}

}  // namespace Quillory::PlayerProfile
