/*
 * Collects a transform's direct children in order, lets the subclass place them, then raises
 * onReposition.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Gui {

void LayoutGroup::Reposition() {
    // Cleared first, so Arrange or a handler can request another pass.
    repositionNow = false;
    std::vector<Engine::Transform*> items;
    for (Engine::Transform* t : transform()->children()) {
        if (!hideInactive || t->gameObject()->activeSelf()) items.push_back(t);
    }
    Arrange(items);
    onReposition.Raise();
}

}  // namespace Gui
