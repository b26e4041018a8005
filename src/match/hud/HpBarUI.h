#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/ui/Color.h"

namespace CombatConstructionSystem {
class IDamageable;
}
namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Label;
class Sprite;
}  // namespace Gui
namespace Tweening {
class TweenColor;
}

namespace Quillory::Match {

// The health bar of an above-head container: fill and whole number, a damage fill that starts
// catching up 501 ms after the first change of a series (one full bar per second), a punch and
// flash when health drops (highlight, number outline and its shadow), the name coloured by side,
// and the local player's low-health pulse through its colour tween.
class HpBarUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr double kDamageFillDelay = 0.501;
    static constexpr float kPunchScale = 1.3f;
    static constexpr float kPunchDelay = 0.05f;
    static constexpr float kPunchSeconds = 1.0f;
    // The highlight's alpha at the start of a flash.
    static constexpr float kSelectionFlashAlpha = 0.7f;

    // Who the bar shows, as the player services answer it.
    struct Owner {
        bool isPlayer = false;
        bool local = false;
        bool teammate = false;
        bool squadmate = false;
        std::string nickname;
    };

    Engine::Ref<Gui::Sprite> hpBar;
    Engine::Ref<Gui::Sprite> damageBar;
    Engine::Ref<Gui::Label> hpCount;
    Engine::Ref<Gui::Label> nickNameLabel;
    Engine::Ref<Gui::Label> hpCountShadow;
    Engine::Ref<Gui::Sprite> hpBarSelection;
    Engine::Ref<Tweening::TweenColor> lowHpTweener;
    // The bar's colour when the pulse stops and no tweener gives its start colour.
    Gui::Color lowHpStartColor = Gui::Color::White();
    // Start and end of the flash of the number's outline and of its shadow.
    Gui::Color borderColorFrom{1, 0.2f, 0.2f, 1};
    Gui::Color borderColorTo = Gui::Color::Black();
    Gui::Color lessThenFortyPercentHPColor{1, 0.6f, 0.2f, 1};
    Gui::Color lessThenThirtyPercentHPColor{1, 0.2f, 0.2f, 1};
    Gui::Color myNicknameColor{0.3f, 1, 0.3f, 1};
    Gui::Color teammateNicknameColor{0.3f, 0.6f, 1, 1};
    Gui::Color squadmateNicknameColor = Gui::Color::White();
    Gui::Color enemyNicknameColor{1, 0.3f, 0.3f, 1};

    // The number shown for a health value: rounded up, clamped to [0, largest int].
    static std::string HealthText(float health);
    // The low-health band colour for the local player, or none above 40 %.
    static const Gui::Color* BandColor(const HpBarUI& bar, float current, float maximum);

    void Bind(CombatConstructionSystem::IDamageable* target, const Owner& owner);
    bool IsBound() const { return bound_; }
    float ShownHealth() const { return shown_; }
    float DamageFill() const;
    bool IsDamageFillRunning() const { return fillRunning_; }
    bool IsPulsing() const { return pulsing_; }
    const Gui::Color& PulseColor() const { return pulseColor_; }
    int32_t HitCount() const { return hits_; }
    // The punch's scale now (1 when at rest).
    float PunchScale() const;
    // The share of a hit's one-second flash done now, eased out-quint; 1 when at rest.
    float FlashProgress() const;

    void Update() override;

private:
    // The flashes and the punch of the last hit, at their current point.
    void ApplyHit(double now);
    void UpdatePulse(float current, float maximum);

    Engine::RefTo<CombatConstructionSystem::IDamageable> target_;
    Owner owner_;
    bool bound_ = false;
    float shown_ = 0;
    bool changed_ = false;
    double stopwatchStart_ = -1;  // < 0: not running
    bool fillRunning_ = false;
    float fillFrom_ = 1, fillTo_ = 1;
    double fillStart_ = 0;
    float fillSeconds_ = 0;
    bool pulsing_ = false;
    Gui::Color pulseColor_;
    int32_t hits_ = 0;
    double hitAt_ = -1;
};

}  // namespace Quillory::Match
