#pragma once
#include <cstdint>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Gui {
class Label;
}
namespace Particles {
class ParticleSystem;
}
namespace Tweening {
class UITweener;
}

namespace Quillory {

// The first-steps match's banner for a player who keeps tapping at enemies: a four-second
// countdown with the joystick off (the skilled-player handler moves the player at two seconds),
// then an accept button that gives the joystick back. Each banner is counted under "t_sb".
class TutorialSpamBannerUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kShownCountKey = "t_sb";
    static constexpr int32_t kCountdownStart = 4;
    static constexpr int32_t kTeleportAt = 2;
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Particles::ParticleSystem> device;
    Engine::Ref<Engine::GameObject> bannerContainer;
    Engine::Ref<Engine::GameObject> bannerWindow;
    Engine::Ref<Tweening::UITweener> backgroundTweenColorShow;
    Engine::Ref<Tweening::UITweener> backgroundTweenColorHide;
    Engine::Ref<Gui::Label> preAcceptButtonCooldownLabel;
    Engine::Ref<Engine::GameObject> preAcceptButtonUI;
    Engine::Ref<Engine::GameObject> acceptButtonUI;

    static int32_t ShownCount();
    bool IsShown() const { return shown_; }
    void Show();
    void PressAccept();
    void HideBanner();
    bool InvokeClick(std::string_view method) override;

private:
    Engine::Routine Countdown();

    bool shown_ = false;
    Engine::RoutineHandle countdown_;
};

}  // namespace Quillory
