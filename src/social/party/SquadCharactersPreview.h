#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "social/party/SquadLobbyVisualController.h"

namespace Quillory::UI {

// The squad's members on the lobby stage, one element each, and where each stands on the screen.
class SquadCharactersPreview : public Party::SquadLobbyVisualController {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The lobby carousel's offset that the screen position adds: the centring layout's x plus twice
    // the first slide's width; unset: 0.
    struct Links {
        std::function<float()> carouselOffsetX;
    };
    struct Statics {
        Links links;
    };
    static Statics& S();

    Engine::Ref<Render::Camera> worldCam;
    Engine::Ref<Render::Camera> uiCam;
    Engine::Ref<Engine::Transform> relativeTo;

    void ShowSquad(const Party::SquadInfo& squad) override;
    // The member's place in relativeTo's space; zero for a player without an element.
    glm::vec3 MemberScreenPosition(const std::string& playerId) const;
};

}  // namespace Quillory::UI
