/*
 * Walks up from a transform, itself included, to the nearest UIRoot; null in gives null out.
 */
#include "platform/ui/UIRoot.h"

#include "platform/engine/GameObject.h"

namespace Gui {

UIRoot* UIRoot::Find(const Engine::Transform* transform) {
    for (const Engine::Transform* t = transform; t; t = t->parent()) {
        if (auto* root = t->gameObject()->GetComponent<UIRoot>()) return root;
    }
    return nullptr;
}

}  // namespace Gui
