/*
 * Shows or hides a container and writes a number according to how many markers match a tag. It
 * subscribes to marker changes while enabled and counts afresh on each one, whichever key changed.
 */
#include "ui/markers/MarkerVisualNotification.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/markers/MarkersController.h"

namespace Quillory::Markers {

namespace {

void SetShown(Engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

void MarkerVisualNotification::OnEnable() {
    // Hidden with a 0 is the state shown until Refresh runs.
    SetShown(container.Get(), false);
    if (auto* label = countLabel.Get()) label->SetText("0");
    token_ = MarkersController::Instance().Changed.Add([this](const MarkerChangedArgs&) { Refresh(); }).Detach();
}

void MarkerVisualNotification::OnDisable() {
    if (token_ != 0) MarkersController::Instance().Changed.Remove(token_);
    // Zero stands for no subscription, so a second disable removes nothing.
    token_ = 0;
}

void MarkerVisualNotification::Refresh() {
    const int32_t count =
        MarkersController::Instance().CountMarkers(tag, MarkersController::Method::LooseAny, MarkerStorageKind::All);
    // The container shows for any positive sum, added up over all storages.
    SetShown(container.Get(), count > 0);
    if (auto* label = countLabel.Get()) label->SetText(std::to_string(count));
}

void MarkerVisualNotification::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MarkerVisualNotification>("MarkerVisualNotification")
        .Field("tag", &MarkerVisualNotification::tag)
        .Reference("container", &MarkerVisualNotification::container)
        .Reference("countLabel", &MarkerVisualNotification::countLabel);
}

}  // namespace Quillory::Markers
