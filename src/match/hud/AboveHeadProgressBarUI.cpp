#include "match/hud/AboveHeadProgressBarUI.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Sprite.h"

namespace Quillory::Match {

void AboveHeadProgressBarUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AboveHeadProgressBarUI>("AboveHeadProgressBarUI")
        .Field("barID", &AboveHeadProgressBarUI::barId)
        .Reference("foregroundBar", &AboveHeadProgressBarUI::foregroundBar)
        .Reference("backgroundBar", &AboveHeadProgressBarUI::backgroundBar)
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

void AboveHeadProgressBarUI::SetColor(const glm::vec4& foreground) {
    color_ = foreground;
    if (Gui::Sprite* fg = foregroundBar.Get()) fg->SetColor(Gui::Color(foreground.r, foreground.g, foreground.b, foreground.a));
}

void AboveHeadProgressBarUI::Update() {
    // Also false for a maximum that is not a number: such a bar keeps what it shows.
    if (!(maximum_ > 0)) return;
    Gui::Sprite* fg = foregroundBar.Get();
    Gui::Sprite* bg = backgroundBar.Get();
    // A background that reached it stays there (a template speed that is negative or not a number
    // still moves it).
    if (background_ == foreground_ && backgroundLerpSpeed >= 0 && !fg && !bg) return;
    if (fg) fg->SetFillAmount(foreground_);
    if (foreground_ >= 1) {
        // A full bar has nothing left to trail.
        background_ = foreground_;
    } else if (background_ != foreground_ || !(backgroundLerpSpeed >= 0)) {
        const float step = backgroundLerpSpeed * Engine::Time::deltaTime();
        background_ = background_ > foreground_ ? std::max(background_ - step, foreground_)
                                                : std::min(background_ + step, foreground_);
    }
    if (bg) bg->SetFillAmount(background_);
}

}  // namespace Quillory::Match
