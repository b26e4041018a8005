/*
 * Declares the dot, which stays in its place in the bar while a separate content object follows it
 * with easing.
 */
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class UISlides;
class Slide;
class SlideDotContent;

// A carousel page's entry in the dot bar; its content rises above the bar for the centred page.
class SlideDot : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> widget;
    std::vector<Engine::Ref<Gui::AnchoredRect>> rectsToUpdate;
    Engine::Ref<Engine::GameObject> _highlighted;
    // Measured in the root's local units, not in world units.
    float selecetedUpOffset = 1.5f;
    // Easing speed: each frame closes deltaTime times this share of the remaining gap, so 0 leaves
    // the content where it is.
    float lerpParam = 7.0f;

    UISlides* slides() const;
    Slide* slide() const;
    SlideDotContent* dotContent() const;

    void Setup(UISlides* slides, Slide* slide, SlideDotContent* dotContent);
    // Puts the content on its target at once, without easing.
    void ResetContenet();
    void UpdateRects();
    void SetHighlighted(bool on);
    void U_Select();
    void OnSelect() {}
    glm::vec3 ContentTargetPosition() const;

    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<UISlides> slides_;
    Engine::Ref<Slide> slide_;
    // Its game object is destroyed together with this dot.
    Engine::Ref<SlideDotContent> content_;
};

}  // namespace Quillory::UI
