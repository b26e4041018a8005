#include "ui/layout/AnchorUpdateEraser.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Quillory::UI {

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

}  // namespace Quillory::UI
