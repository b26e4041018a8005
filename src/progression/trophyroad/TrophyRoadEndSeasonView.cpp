/*
 * Writes the season's trophy figures into labels, shows the window and, on closing, runs the
 * action that came with the data. Every ShowInternal replaces the stored action, so one left from
 * an earlier show is dropped without running.
 */
#include "progression/trophyroad/TrophyRoadEndSeasonView.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Sources::Scripts::TrophyRoad {

namespace {
// A label missing from the template is passed over, and the other figures are still written.
void SetNumber(Gui::Label* label, int32_t value) {
    if (label) label->SetText(std::to_string(value));
}
}  // namespace

void TrophyRoadEndSeasonView::Awake() {
    if (auto* b = closeBtn.Get()) closeToken_ = b->onClick.Add([this] { HideInternal(); }).Detach();
}

void TrophyRoadEndSeasonView::OnDestroy() {
    // The token is all that Detach left of the subscription; without this removal the button could
    // call a destroyed view.
    if (auto* b = closeBtn.Get()) b->onClick.Remove(closeToken_);
}

void TrophyRoadEndSeasonView::ShowInternal(const Quillory::TrophyRoadEndSeasonData& data) {
    onClosed_ = data.OnClosed;
    SetNumber(lastSeasonTopTrophies.Get(), data.LastSeasonTopTrophies);
    SetNumber(nextSeasonStartTrophies.Get(), data.NextSeasonStartTrophies);
    SetNumber(overallTopTrophies.Get(), data.OverallTopTrophies);
    // Activated last, so the window appears with the new figures already in place.
    gameObject()->SetActive(true);
}

void TrophyRoadEndSeasonView::HideInternal() {
    gameObject()->SetActive(false);
    // Taken first: the action runs once, and may show this window again.
    auto closed = std::move(onClosed_);
    // A moved-from std::function has unspecified contents, so it is emptied explicitly; a second
    // hide then finds no action to run.
    onClosed_ = nullptr;
    if (closed) closed();
}

void TrophyRoadEndSeasonView::Register(Engine::ComponentRegistry& registry) {
    using V = TrophyRoadEndSeasonView;
    registry.Register<V>("TrophyRoadEndSeasonView")
        .Reference("lastSeasonTopTrophies", &V::lastSeasonTopTrophies)
        .Reference("nextSeasonStartTrophies", &V::nextSeasonStartTrophies)
        .Reference("overallTopTrophies", &V::overallTopTrophies)
        .Reference("closeBtn", &V::closeBtn);
}

}  // namespace Sources::Scripts::TrophyRoad
