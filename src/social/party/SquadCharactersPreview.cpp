/*
 * Feeds squad data to the lobby elements and converts a member's stage position into the
 * coordinates of a UI transform. Both paths go from player id to index through MemberIndices, then
 * from index to element.
 */
#include "social/party/SquadCharactersPreview.h"

#include "platform/engine/World.h"
#include "platform/ui/Widget.h"

namespace Quillory::UI {

SquadCharactersPreview::Statics& SquadCharactersPreview::S() {
    return Engine::World::Current().Statics<SquadCharactersPreview>();
}

void SquadCharactersPreview::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<SquadCharactersPreview>("SquadCharactersPreview");
    Party::SquadLobbyVisualController::BindFields(b);
    b.Reference("worldCam", &SquadCharactersPreview::worldCam)
        .Reference("uiCam", &SquadCharactersPreview::uiCam)
        .Reference("relativeTo", &SquadCharactersPreview::relativeTo);
}

void SquadCharactersPreview::ShowSquad(const Party::SquadInfo& squad) {
    for (const auto& [id, index] : MemberIndices()) {
        // An id can hold an index without being in the given squad; its element is left untouched
        // here.
        if (!squad.HasMember(id)) continue;
        if (Party::SquadMemberLobbyElement* element = Element(index)) element->Setup(squad, id, squad.IsMaster(id));
    }
}

glm::vec3 SquadCharactersPreview::MemberScreenPosition(const std::string& playerId) const {
    const auto it = MemberIndices().find(playerId);
    if (it == MemberIndices().end()) return glm::vec3(0.0f);
    Party::SquadMemberLobbyElement* element = Element(it->second);
    Engine::Transform* anchor = element ? element->BubbleAnchor() : nullptr;
    if (!anchor) anchor = element ? element->transform() : nullptr;
    Render::Camera* world = worldCam.Get();
    Render::Camera* ui = uiCam.Get();
    Engine::Transform* space = relativeTo.Get();
    // A missing camera, anchor or target space gives the same zero vector as an unknown player.
    if (!anchor || !world || !ui || !space) return glm::vec3(0.0f);
    // The two cameras meet in screen space: world camera to screen, screen to UI world, then into
    // relativeTo's local space.
    const glm::vec3 screen = world->WorldToScreenPoint(anchor->position());
    const glm::vec3 local = space->InverseTransformPoint(ui->ScreenToWorldPoint(screen));
    float height = 0.0f;
    if (auto* widget = space->gameObject()->GetComponent<Gui::Widget>()) height = static_cast<float>(widget->height());
    const float offsetX = S().links.carouselOffsetX ? S().links.carouselOffsetX() : 0.0f;
    // With local (10, -50, 0), offset 30 and widget height 200 the result is (40, 50, 0).
    return local + glm::vec3(offsetX, height * 0.5f, 0.0f);
}

}  // namespace Quillory::UI
