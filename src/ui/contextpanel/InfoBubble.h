/*
 * Declares a bubble that can be shown again at any time, even while an earlier text is still
 * animating. It plays once per Show and needs no call to Hide afterwards.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Sources::Scripts::Infrastructure {

// A short text that fades and slides in over a screen.
class InfoBubble : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Engine::Ref<Gui::Label>> labels;
    Engine::Ref<Tweening::TweenAlpha> tweenAlpha;
    Engine::Ref<Tweening::TweenPosition> tweenPosition;

    void Show(const std::string& text);
    void Hide();

    // Puts the tweens at their end on enabling, so nothing plays until Show is called.
    void OnEnable() override { Hide(); }
};

}  // namespace Sources::Scripts::Infrastructure
