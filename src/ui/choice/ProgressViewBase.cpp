/*
 * Stores a copy of the progress under the given player id, then lets the subclass display it.
 */
#include "ui/choice/ProgressViewBase.h"

namespace Quillory {

void ProgressViewBase::Show(const ProgressDisplay& display, const std::string& playerId) {
    display_ = display;
    display_.playerId = playerId;
    Fill(display_);
}

}  // namespace Quillory
