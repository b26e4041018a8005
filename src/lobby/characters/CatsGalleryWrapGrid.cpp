/*
 * Supplies the grid with rows and the rows with cells, both made from templates at configurable
 * paths. Init installs the row factory, the grid calls OnViewCreated with a row, and that gives
 * the row its cell factory and passes its clicks on. Listeners therefore subscribe once to the
 * grid and not to each row.
 */
#include "lobby/characters/CatsGalleryWrapGrid.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Quillory::Lobby {

namespace {
// Creates an object from a template under the given parent. A path without a template is logged
// and gives null, which callers must accept.
Engine::GameObject* Make(const std::string& path, Engine::Transform* parent) {
    auto& res = Engine::Resources::Current();
    auto t = res.Exists(path) ? res.LoadTemplate(path) : nullptr;
    if (!t) {
        Engine::Debug::LogError("[CatsGalleryWrapGrid] no template at " + path);
        return nullptr;
    }
    return res.Instantiate(*t, parent);
}
}  // namespace

void CatsGalleryWrapGrid::Init() {
    // Set here, not in Awake: a window above the grid may fill it from its own activation first.
    viewFactory = [this](Engine::Transform* parent) { return Make(rowTemplate, parent); };
    // Comes after the factory is set, so the base class finds it ready if it creates rows during
    // its own Init.
    CatsChoiceGrid::Init();
}

void CatsGalleryWrapGrid::OnViewCreated(Engine::GameObject* go) {
    auto* row = go ? go->GetComponent<CatsGalleryWrapGridRow>() : nullptr;
    if (!row) return;
    // Cells go under the row's table when it has one, otherwise directly under the row.
    Engine::Transform* cellParent = row->table ? row->table->transform() : row->transform();
    const std::string path = cellTemplate;
    // Captures the path by value and not the grid, so the factory stored in the row does not
    // depend on the grid staying alive. The parent was fixed above, so the argument is ignored.
    row->cellFactory = [path, cellParent](Engine::GameObject*) { return Make(path, cellParent); };
    // A template row may already bring its first cell; making another would leave an extra one.
    if (!row->firstCell) {
        Engine::GameObject* first = Make(path, cellParent);
        if (first) row->firstCell = first->GetComponent<CatsGalleryWrapGridCell>();
    }
    Keep(row->CellClicked.Add([this](const CatItemPtr& cat) { CellClicked.Raise(cat); }));
}

// Skips inactive rows and cells, so the result holds what is switched on now and has to be asked
// for again after the content changes.
std::vector<CatsGalleryWrapGridCell*> CatsGalleryWrapGrid::Cells() const {
    std::vector<CatsGalleryWrapGridCell*> out;
    for (auto* view : Views()) {
        auto* row = dynamic_cast<CatsGalleryWrapGridRow*>(view);
        if (!row || !row->gameObject()->activeSelf()) continue;
        for (const auto& c : row->cells)
            if (c && c->gameObject()->activeSelf()) out.push_back(c.Get());
    }
    return out;
}

void CatsGalleryWrapGrid::Register(Engine::ComponentRegistry& registry) {
    using G = CatsGalleryWrapGrid;
    // The two casts are needed for inherited members: the address of one has the base class's
    // pointer type, while the registration is made for this class.
    registry.Register<G>("CatsGalleryWrapGrid")
        .Reference("scrollView", static_cast<Engine::Ref<Gui::ScrollView> G::*>(&G::scrollView))
        .Field("itemsCount", static_cast<int32_t G::*>(&G::itemsCount))
        .Field("rowTemplate", &G::rowTemplate)
        .Field("cellTemplate", &G::cellTemplate);
}

}  // namespace Quillory::Lobby
