#include "match/hud/AboveHeadProgressBarUI.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Quillory::Match {

void AboveHeadProgressBarUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AboveHeadProgressBarUI>("AboveHeadProgressBarUI")
        .Field("barID", &AboveHeadProgressBarUI::barId)
        .Field("backgroundLerpSpeed", &AboveHeadProgressBarUI::backgroundLerpSpeed);
}

bool AboveHeadProgressBarUI::IsVisible() const {
    return gameObject()->activeSelf();
}

void AboveHeadProgressBarUI::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

void AboveHeadProgressBarUI::SetValues(float value, float maximum) {
    value_ = value;
    maximum_ = maximum;
    if (maximum_ > 0) foreground_ = std::clamp(value_ / maximum_, 0.0f, 1.0f);
}

void AboveHeadProgressBarUI::Update() {
    if (maximum_ <= 0) return;
    // SetValues keeps the foreground, except for a maximum that is not a number.
    if (!(maximum_ > 0)) foreground_ = std::clamp(value_ / maximum_, 0.0f, 1.0f);
    // A background that reached it stays there (a template speed that is negative or not a number
    // still moves it).
    if (background_ == foreground_ && backgroundLerpSpeed >= 0) return;
    if (background_ < 1 || background_ > foreground_) {
        const float step = backgroundLerpSpeed * Engine::Time::deltaTime();
        background_ = background_ > foreground_ ? std::max(background_ - step, foreground_)
                                                : std::min(background_ + step, foreground_);
    }
}

}  // namespace Quillory::Match
