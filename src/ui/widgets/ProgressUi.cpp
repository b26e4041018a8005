/*
 * Shows a count and its total as text and as the filled share of a sprite.
 */
#include "ui/widgets/ProgressUi.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void ProgressUi::SetProgress(int32_t current, int32_t total) {
    UI::WidgetExtensions::SetText(_progressLabel.Get(), Engine::Format("{0} / {1}", current, total));
    // A total of 0 would divide by zero: the count is taken as reached.
    const float fill = total <= 0 ? 1.0f : static_cast<float>(std::min(current, total)) / static_cast<float>(total);
    // 3 of 4 fills 0.75. 9 of 4 is capped at 4 and fills 1, while the label still reads "9 / 4".
    UI::WidgetExtensions::SetFill(_progressSprite.Get(), fill);
}

void ProgressUi::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressUi>("ProgressUi")
        .Reference("_progressSprite", &ProgressUi::_progressSprite)
        .Reference("_progressLabel", &ProgressUi::_progressLabel);
}

}  // namespace Quillory
