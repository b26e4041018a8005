#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "ui/WindowBase.h"
#include "ui/input/SlideContent.h"
#include "ui/input/UISlides.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The main slide's own switches: the solo or squad bottom bar, the left column moved out of sight
// in squad mode, and the connection-choice buttons that fall back to the battle button.
class LobbyMainSlideController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kConnectionButtonsSeconds = 4.0f;

    Engine::Ref<UI::WindowBase> window;
    Engine::Ref<Engine::Transform> battleButtonTransform;
    Engine::Ref<Engine::GameObject> singleBottomLobbyContainer;
    Engine::Ref<Engine::GameObject> squadBottomLobbyContainer;
    Engine::Ref<Engine::GameObject> devConnectionButtonsContainer;
    Engine::Ref<Engine::GameObject> connectionChooseButtonsContainer;
    Engine::Ref<UI::SlideContent> slideContent;
    Engine::Ref<Engine::GameObject> characterRotator;
    Engine::Ref<Engine::Transform> leftContainer;

    // The main slide's window follows the carousel's selection (set before the slide is added).
    void AttachToCarousel(UI::UISlides* slides);
    void OnSquadUpdated();
    void ShowConnectionChoose();
    void ShowDevConnectionButtonsContainer();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnMainSlideSelected();
    void RestartHideRoutine();

    glm::vec3 leftStart_{0.0f};
    Engine::RoutineHandle hideRoutine_;
};

}  // namespace Quillory::Lobby
