/*
 * Saves a part's look once, before its first non-empty value, and restores it on Reset, even if
 * that value failed.
 */
#include "ui/styles/UIStyleComponent.h"

namespace UIStyleSystem {

bool UIStyleComponent::Apply(const std::string& value) {
    if (value.empty()) return false;
    if (!applied_) SaveUnstyled();
    applied_ = true;
    return ApplyValue(value);
}

void UIStyleComponent::Reset() {
    if (!applied_) return;
    applied_ = false;
    RestoreUnstyled();
}

}  // namespace UIStyleSystem
