/*
 * Searches the widgets below its object and rewrites the anchor mode of those that are anchored
 * and set to OnUpdate; widgets in another mode are left as they are.
 */
#include "ui/layout/AnchorUpdateEraser.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Quillory::UI {

// A second run finds nothing left to change and returns 0, unless the wanted mode is OnUpdate
// itself.
int32_t AnchorUpdateEraser::DoShit() {
    int32_t changed = 0;
    for (Gui::Widget* w : gameObject()->GetComponentsInChildren<Gui::Widget>(true)) {
        if (w->isAnchored() && w->updateAnchors == Gui::AnchorUpdate::OnUpdate) {
            w->updateAnchors = whantedAnchorUpdate;
            ++changed;
        }
    }
    Engine::Debug::LogError("Anchors with update " + std::to_string(changed));
    return changed;
}

void AnchorUpdateEraser::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AnchorUpdateEraser>("AnchorUpdateEraser")
        .Field("whantedAnchorUpdate", &AnchorUpdateEraser::whantedAnchorUpdate);
}

}  // namespace Quillory::UI
