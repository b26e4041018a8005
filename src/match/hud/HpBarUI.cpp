/*
 * Shows a damageable's health as a fill, a number and several timed effects. Bind sets everything
 * to the target's present health without an effect, and Update then compares the health with
 * shown_ each frame. A difference updates the fill and number and marks changed_, which starts the
 * delayed damage fill; a drop also stamps hitAt_, from which the punch and flashes are computed.
 * All timing is by stored start times against Time::time(), so no step depends on the frame rate.
 */
#include "match/hud/HpBarUI.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "combat/CombatFields.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenColor.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Quillory::Match {

namespace {
// A colour as the templates write it: [r, g, b] or [r, g, b, a].
void ReadColor(const Engine::Json& j, Gui::Color& c) {
    const auto v = j.get<std::vector<float>>();
    // Three numbers give an opaque colour, a fourth is the alpha, and further ones are ignored.
    if (v.size() < 3) throw std::invalid_argument("a colour has three or four components");
    c = Gui::Color(v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f);
}
}  // namespace

void HpBarUI::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<HpBarUI>("HpBarUI");
    CombatConstructionSystem::CombatFields<HpBarUI>(b)
        .Ref("hpBar", &HpBarUI::hpBar)
        .Ref("damageBar", &HpBarUI::damageBar)
        .Ref("hpCount", &HpBarUI::hpCount)
        .Ref("nickNameLabel", &HpBarUI::nickNameLabel)
        .Ref("hpCountShadow", &HpBarUI::hpCountShadow)
        .Ref("hpBarSelection", &HpBarUI::hpBarSelection)
        .Ref("lowHpTweener", &HpBarUI::lowHpTweener);
    b.Setter("borderColorFrom", [](HpBarUI& c, const Engine::Json& j) { ReadColor(j, c.borderColorFrom); })
        .Setter("borderColorTo", [](HpBarUI& c, const Engine::Json& j) { ReadColor(j, c.borderColorTo); })
        .Setter("lessThenFortyPercentHPColor",
                [](HpBarUI& c, const Engine::Json& j) { ReadColor(j, c.lessThenFortyPercentHPColor); })
        .Setter("lessThenThirtyPercentHPColor",
                [](HpBarUI& c, const Engine::Json& j) { ReadColor(j, c.lessThenThirtyPercentHPColor); });
}

std::string HpBarUI::HealthText(float health) {
    if (!(health > 0)) return "0";  // negative and NaN
    // Rounding up keeps a living target from reading 0: health of 0.2 shows as 1.
    const double up = std::ceil(static_cast<double>(health));
    // Compared as double before the cast, since converting a value outside the int32_t range is
    // undefined.
    if (up >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::to_string(std::numeric_limits<int32_t>::max());
    return std::to_string(static_cast<int32_t>(up));
}

// The lower band is tested first because its values also pass the second test. With a maximum of
// 100, 25 gives the thirty-percent colour, 35 the forty-percent one and 50 none. The pointer
// refers to a member of the bar, so it must not outlive it.
const Gui::Color* HpBarUI::BandColor(const HpBarUI& bar, float current, float maximum) {
    if (current <= 0.3f * maximum) return &bar.lessThenThirtyPercentHPColor;
    if (current <= 0.4f * maximum) return &bar.lessThenFortyPercentHPColor;
    return nullptr;
}

void HpBarUI::Bind(CombatConstructionSystem::IDamageable* target, const Owner& owner) {
    target_ = target;
    owner_ = owner;
    bound_ = true;
    changed_ = false;
    // The previous target's delay, damage fill and hit end here; otherwise they would play on over
    // the new one.
    stopwatchStart_ = -1;
    fillRunning_ = false;
    pulsing_ = false;
    hits_ = 0;
    hitAt_ = -1;
    if (Gui::Label* name = nickNameLabel.Get()) {
        name->SetText(owner.isPlayer ? owner.nickname : std::string());
        if (owner.isPlayer) {
            name->SetColor(owner.local      ? myNicknameColor
                           : owner.teammate ? (owner.squadmate ? squadmateNicknameColor : teammateNicknameColor)
                                            : enemyNicknameColor);
        }
    }
    const auto p = target ? target->Parameters() : CombatConstructionSystem::DamageableParameters{};
    // Taking the present health as shown_ keeps the first Update from counting the new target's
    // health as a hit.
    shown_ = p.currentHealth();
    if (Gui::Label* count = hpCount.Get()) count->SetText(HealthText(shown_));
    const float fill = p.maxHealth() > 0 ? shown_ / p.maxHealth() : 0;
    if (Gui::Sprite* bar = hpBar.Get()) bar->SetFillAmount(fill);
    if (Gui::Sprite* bar = damageBar.Get()) bar->SetFillAmount(fill);
}

float HpBarUI::DamageFill() const {
    const Gui::Sprite* bar = damageBar.Get();
    return bar ? bar->fillAmount() : 0;
}

float HpBarUI::FlashProgress() const {
    if (hitAt_ < 0) return 1;
    // Within the delay this is negative and progress stays 0, so PunchScale is at its full 1.3
    // from the moment of the hit. At 0.55 s after it, t is 0.5, progress 1 - 0.5^5 = 0.969 and the
    // scale about 1.01.
    const double t = (Engine::Time::time() - hitAt_ - kPunchDelay) / kPunchSeconds;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return 1.0f - std::pow(1.0f - static_cast<float>(t), 5.0f);  // out-quint
}

float HpBarUI::PunchScale() const {
    return kPunchScale + (1.0f - kPunchScale) * FlashProgress();
}

void HpBarUI::ApplyHit(double now) {
    if (hitAt_ < 0) return;
    const double raw = (now - hitAt_ - kPunchDelay) / kPunchSeconds;
    const float t = raw <= 0 ? 0.0f : raw >= 1 ? 1.0f : static_cast<float>(raw);
    const float quint = FlashProgress();
    const float punch = PunchScale();
    transform()->SetLocalScale(glm::vec3(punch, punch, 1.0f));
    if (Gui::Sprite* selection = hpBarSelection.Get())
        selection->SetColor(Gui::Color(1, 1, 1, kSelectionFlashAlpha * (1.0f - quint)));
    if (Gui::Label* count = hpCount.Get())
        count->SetEffectColor(Gui::Color::Lerp(borderColorFrom, borderColorTo,
                                               Tweening::Easing::Evaluate(Tweening::Ease::OutQuad, t)));
    if (Gui::Label* shadow = hpCountShadow.Get())
        shadow->SetColor(Gui::Color::Lerp(borderColorFrom, borderColorTo,
                                          Tweening::Easing::Evaluate(Tweening::Ease::InOutCubic, t)));
    // Cleared only after the writes above, so the last frame leaves scale 1, a transparent
    // highlight and the end colours in place.
    if (t >= 1) hitAt_ = -1;  // at rest until the next drop
}

void HpBarUI::UpdatePulse(float current, float maximum) {
    Tweening::TweenColor* tween = lowHpTweener.Get();
    if (const Gui::Color* band = BandColor(*this, current, maximum)) {
        pulseColor_ = *band;
        pulsing_ = true;
        if (!tween) return;
        if (!(tween->to == *band)) tween->to = *band;
        // A tween already running is only given its new target colour, so passing from one band to
        // the other does not restart the pulse.
        if (!tween->enabled()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    } else if (pulsing_) {
        pulsing_ = false;
        if (tween && tween->enabled()) {
            tween->ResetToBeginning();
            tween->SetEnabled(false);
        }
        if (Gui::Sprite* bar = hpBar.Get()) bar->SetColor(tween ? tween->from : lowHpStartColor);
    }
}

void HpBarUI::Update() {
    if (!bound_ || !target_) return;
    const double now = Engine::Time::time();
    if (fillRunning_) {
        // A fill with no distance to cover has zero seconds; it counts as finished instead of
        // dividing by zero.
        const float t = fillSeconds_ > 0 ? static_cast<float>((now - fillStart_) / fillSeconds_) : 1.0f;
        if (Gui::Sprite* bar = damageBar.Get()) bar->SetFillAmount(fillFrom_ + (fillTo_ - fillFrom_) * std::min(1.0f, t));
        if (t >= 1) {
            fillRunning_ = false;
            // Releasing the stopwatch makes the next change wait out the full delay again.
            stopwatchStart_ = -1;
        }
    }
    const auto health = target_->HealthNow();
    const float current = health.current;
    const float maximum = health.maximum;
    if (current != shown_) {
        // Must be tested before shown_ is overwritten. Healing also sets changed_ and moves the
        // damage fill, but gives no punch.
        if (shown_ > current) {
            ++hits_;
            hitAt_ = now;
        }
        changed_ = true;
        shown_ = current;
        if (owner_.local) UpdatePulse(current, maximum);
        if (Gui::Sprite* bar = hpBar.Get()) bar->SetFillAmount(maximum > 0 ? current / maximum : 0);
        if (Gui::Label* count = hpCount.Get()) count->SetText(HealthText(current));
    }
    ApplyHit(now);
    if (changed_) {
        // Started by the first change of a series and not moved by later ones: changes at 0, 0.2
        // and 0.4 s still start the fill at about 0.5 s. It keeps running during the fill, so a
        // change arriving then redirects the fill at once from where it stands.
        if (stopwatchStart_ < 0) stopwatchStart_ = now;
        if (now - stopwatchStart_ < kDamageFillDelay) return;
        const float to = hpBar ? hpBar->fillAmount() : 0;
        fillFrom_ = DamageFill();
        fillTo_ = to;
        fillStart_ = now;
        // The distance serves as the duration in seconds: from 0.8 to 0.5 takes 0.3 s.
        fillSeconds_ = std::fabs(to - fillFrom_);
        fillRunning_ = damageBar.Get() != nullptr;
        // Without a damage bar no fill will end and release the stopwatch, so it is released here.
        if (!fillRunning_) stopwatchStart_ = -1;
        changed_ = false;
    }
}

}  // namespace Quillory::Match
