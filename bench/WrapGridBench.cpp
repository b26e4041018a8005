// Cost of one scroll step of a wrap grid as its list grows: the pool stays at ten views, so a
// step should cost the same for a thousand entries as for a million.
#include <benchmark/benchmark.h>

#include <numeric>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/DynamicWrapGrid.h"

namespace {

// The cheapest possible item: it only stores the entry, so the timing is that of the grid and not
// of drawing content.
struct View : Quillory::UI::DynamicWrapGridItem<int> {
    int shown = -1;
    void UpdateContent(const int& e) override { shown = e; }
};
struct Grid : Quillory::UI::DynamicWrapGrid<int> {};

// Builds the scroll view, grid and content once; the timed loop then only moves the view, one row
// at a time.
void BM_WrapGridScrollStep(benchmark::State& state) {
    Engine::World world(std::make_unique<Engine::ManualClock>());
    Engine::World::Scope scope(world);
    auto* root = Engine::GameObject::Create("Scroll");
    auto* panel = root->AddComponent<Gui::Panel>();
    panel->SetClipping(Gui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 300, 500});
    auto* scroll = root->AddComponent<Gui::ScrollView>();
    scroll->movement = Gui::ScrollView::Movement::Vertical;
    auto* gridObject = Engine::GameObject::Create("Grid", root->transform());
    // The row height has to match the 100 units of the view's widget and of each scroll step
    // below, so that one step is exactly one entry.
    gridObject->AddComponent<Gui::WrapContent>()->itemSize = 100;
    auto* grid = gridObject->AddComponent<Grid>();
    grid->scrollView = scroll;
    grid->viewFactory = [](Engine::Transform* parent) {
        auto* v = Engine::GameObject::Create("View", parent);
        v->AddComponent<Gui::Widget>()->SetDimensions(300, 100);
        v->AddComponent<View>();
        return v;
    };
    std::vector<int> content(static_cast<size_t>(state.range(0)));
    std::iota(content.begin(), content.end(), 0);
    grid->SetContent(content);
    // One frame is run before timing, so that start-up work stays out of the loop.
    world.Step();
    // Steps before turning back: 1000 entries give 990. at runs from 0 to 990 and back, so the
    // scroll stays within the list for any number of iterations.
    const int64_t span = state.range(0) - 10;
    int64_t at = 0;
    float dir = 1.0f;
    for (auto _ : state) {
        scroll->MoveRelative(glm::vec3(0, 100.0f * dir, 0));
        at += static_cast<int64_t>(dir);
        if (at >= span || at <= 0) dir = -dir;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WrapGridScrollStep)->Arg(1000)->Arg(100000)->Arg(1000000);

}  // namespace
