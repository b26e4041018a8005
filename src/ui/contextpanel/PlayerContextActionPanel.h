/*
 * Declares a popup with static entry points: Show takes the parent, the transform to follow, the
 * actions and an offset, and Hide and Current need no instance from the caller. Instance methods
 * cover the animated showing and hiding and a request to update the anchors, which is only noted
 * in a flag.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/UIGroupLabel.h"

namespace Sources::Scripts::Infrastructure {

// The menu of actions that opens next to a tapped player entry; one at a time.
class PlayerContextActionPanel : public Engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friends/Popup_Panel_universal";

    // One entry of the menu. A default-constructed callback is empty, and calling an empty
    // std::function throws, so test it before the call.
    struct PlayerContextAction {
        std::string text;
        std::function<void()> callback;
        // The caption is the translation of the key, looked up now.
        static PlayerContextAction FromKey(const std::string& key, std::function<void()> callback);
    };
    // Holds the reference to the one open panel in a struct of its own instead of a static data
    // member.
    struct Statics {
        Engine::Ref<PlayerContextActionPanel> current;
    };

    std::vector<Engine::Ref<Gui::Button>> buttons;
    std::vector<Engine::Ref<Quillory::UI::UIGroupLabel>> labels;
    Engine::Ref<Gui::Button> closeButton;
    Engine::Ref<Tweening::TweenScale> tweenScale;
    Engine::Ref<Tweening::TweenAlpha> tweenAlpha;
    Engine::Ref<Gui::Widget> body;
    Engine::Ref<Gui::Table> table;
    std::vector<Engine::Ref<Gui::Widget>> rectsPreTableReposition;
    std::vector<Engine::Ref<Gui::Widget>> rectsPostTableReposition;
    Engine::Ref<Engine::GameObject> UpArrowObj;
    Engine::Ref<Engine::GameObject> DownArrowObj;

    // A callback that is to run after this returns must not capture the caller's locals by
    // reference.
    static PlayerContextActionPanel* Show(Engine::Transform* parent, Engine::Transform* followed,
                                          const std::vector<PlayerContextAction>& actions, const glm::vec3& offset);
    static void Hide();
    static PlayerContextActionPanel* Current();
    static void Register(Engine::ComponentRegistry& registry);

    void HideAnimated();
    void ShowAnimated();
    // Does no work itself; repeated calls before the flag is cleared count as one request.
    void UpdateAnchors() { anchorsRequested_ = true; }

    void LateUpdate() override;

private:
    void Setup(Engine::Transform* followed, const std::vector<PlayerContextAction>& actions, const glm::vec3& offset);
    void Follow();
    Engine::Ref<Engine::Transform> followed_;
    glm::vec3 offset_{0.0f};
    // Both flags start false, so a new panel has no layout work waiting.
    bool repositionPending_ = false;
    bool anchorsRequested_ = false;
};

}  // namespace Sources::Scripts::Infrastructure
