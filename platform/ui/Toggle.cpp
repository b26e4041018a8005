/*
 * Switches a toggle and, when it turns on, turns off the others of its non-zero group across the
 * world's root objects.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Gui {

void Toggle::Set(bool on, bool notify) {
    if (value_ == on) return;
    if (on && group != 0) {
        for (auto* root : world()->RootObjects()) {
            for (auto* t : root->GetComponentsInChildren<Toggle>(true)) {
                if (t != this && t->group == group && t->value_) t->Set(false, notify);
            }
        }
    }
    // Set after the others went off, so their handlers still see this toggle as off.
    value_ = on;
    if (Widget* w = activeSprite.Get()) w->SetAlpha(on ? 1.0f : 0.0f);
    if (notify) onChange.Raise(on);
}

}  // namespace Gui
