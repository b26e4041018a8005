/*
 * Shows a value against a capacity as a bar, an optional label and an object that appears when the
 * bar is full. The three-argument SetProgress stores the label choice and passes on to the
 * two-argument one, which does all the drawing. Each widget is optional and skipped when unset.
 */
#include "ui/widgets/ProgressBarContainer.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"
#include "platform/ui/Sprite.h"
#include "ui/WidgetExtensions.h"

namespace Quillory::UI {

namespace {
void SetActive(Engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Rounds to a number of decimals, a half going to the even digit.
float RoundHalfEven(float value, int32_t digits) {
    // Negative digits count as 0. In the default rounding mode, 2.5 with 0 digits gives 2 and 3.5
    // gives 4.
    const double scale = std::pow(10.0, digits < 0 ? 0 : digits);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}
}  // namespace

// Hides the full marker until the next SetProgress decides on it again.
void ProgressBarContainer::OnEnable() { SetActive(objectEnableOnCapacity.Get(), false); }

void ProgressBarContainer::SetProgress(float value, float capacity, bool withCapacity) {
    // Set before the call below, which reads it to choose the label format.
    showCapacity = withCapacity;
    SetProgress(value, capacity);
}

void ProgressBarContainer::SetProgress(float value, float capacity) {
    // A capacity of 0 gives an empty bar, so the full marker stays hidden too.
    const float f = capacity == 0.0f ? 0.0f : value / capacity;
    if (progressBar) progressBar->SetValue(f);
    SetActive(objectEnableOnCapacity.Get(), f >= 1.0f && useCapacityObject);
    if (progressLabel) {
        const float r = RoundHalfEven(value, roundDigits);
        // Only the value is rounded: 7.6 with roundDigits 0 is written as 8, while the capacity is
        // passed as given.
        WidgetExtensions::SetText(progressLabel.Get(),
                                  showCapacity ? Engine::Format("{0}/{1}", r, capacity) : Engine::Format("{0}", r));
    }
    // Comes after the new text, so that the table lays out the label as it now is.
    if (progressTable) progressTable->Reposition();
}

void ProgressBarContainer::SetForegroundSprite(const std::string& name) {
    if (name.empty() || !progressBar) return;
    // A foreground that is not a Sprite is left untouched.
    if (auto* sprite = dynamic_cast<Gui::Sprite*>(progressBar->foregroundWidget.Get())) sprite->SetSpriteName(name);
}

void ProgressBarContainer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressBarContainer>("ProgressBarContainer")
        .Reference("progressBar", &ProgressBarContainer::progressBar)
        .Reference("progressLabel", &ProgressBarContainer::progressLabel)
        .Reference("progressTable", &ProgressBarContainer::progressTable)
        .Reference("objectEnableOnCapacity", &ProgressBarContainer::objectEnableOnCapacity)
        .Field("showCapacity", &ProgressBarContainer::showCapacity)
        .Field("roundDigits", &ProgressBarContainer::roundDigits)
        .Field("useCapacityObject", &ProgressBarContainer::useCapacityObject);
}

}  // namespace Quillory::UI
