#include "match/hud/HpBarUI.h"

#include <cmath>
#include <limits>

#include "combat/CombatFields.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Quillory::Match {

void HpBarUI::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<HpBarUI>(registry, "HpBarUI")
        .Ref("hpBar", &HpBarUI::hpBar)
        .Ref("damageBar", &HpBarUI::damageBar)
        .Ref("hpCount", &HpBarUI::hpCount)
        .Ref("nickNameLabel", &HpBarUI::nickNameLabel);
}

std::string HpBarUI::HealthText(float health) {
    if (!(health > 0)) return "0";  // negative and NaN
    const double up = std::ceil(static_cast<double>(health));
    if (up >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::to_string(std::numeric_limits<int32_t>::max());
    return std::to_string(static_cast<int32_t>(up));
}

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

float HpBarUI::PunchScale() const {
    if (hitAt_ < 0) return 1;
    const double t = (Engine::Time::time() - hitAt_ - kPunchDelay) / kPunchSeconds;
    if (t <= 0) return kPunchScale;
    if (t >= 1) return 1;
    const float eased = 1.0f - std::pow(1.0f - static_cast<float>(t), 5.0f);  // out-quint
    return kPunchScale + (1.0f - kPunchScale) * eased;
}

void HpBarUI::Update() {
    if (!bound_ || !target_) return;
    const double now = Engine::Time::time();
    if (fillRunning_) {
        const float t = fillSeconds_ > 0 ? static_cast<float>((now - fillStart_) / fillSeconds_) : 1.0f;
        if (Gui::Sprite* bar = damageBar.Get()) bar->SetFillAmount(fillFrom_ + (fillTo_ - fillFrom_) * std::min(1.0f, t));
        if (t >= 1) {
            fillRunning_ = false;
            stopwatchStart_ = -1;
        }
    }
    const auto p = target_->Parameters();
    const float current = p.currentHealth();
    const float maximum = p.maxHealth();
    if (current != shown_) {
        if (shown_ > current) {
            ++hits_;
            hitAt_ = now;
        }
        changed_ = true;
        shown_ = current;
        if (owner_.local) {
            if (const Gui::Color* band = BandColor(*this, current, maximum)) {
                pulseColor_ = *band;
                pulsing_ = true;
            } else if (pulsing_) {
                pulsing_ = false;
                if (Gui::Sprite* bar = hpBar.Get()) bar->SetColor(lowHpStartColor);
            }
        }
        if (Gui::Sprite* bar = hpBar.Get()) bar->SetFillAmount(maximum > 0 ? current / maximum : 0);
        if (Gui::Label* count = hpCount.Get()) count->SetText(HealthText(current));
    }
    if (changed_) {
        if (stopwatchStart_ < 0) stopwatchStart_ = now;
        if (now - stopwatchStart_ < kDamageFillDelay) return;
        const float to = hpBar ? hpBar->fillAmount() : 0;
        fillFrom_ = DamageFill();
        fillTo_ = to;
        fillStart_ = now;
        fillSeconds_ = std::fabs(to - fillFrom_);
        fillRunning_ = damageBar.Get() != nullptr;
        if (!fillRunning_) stopwatchStart_ = -1;
        changed_ = false;
    }
}

}  // namespace Quillory::Match
