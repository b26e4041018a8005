/*
 * Turns the preview cameras on while slides scroll and off again when the lobby settles on another
 * slide. Start subscribes to two lobby events: scrolling enables the cameras, and a change of
 * current slide decides whether they stay enabled. The camera list is filled from template data
 * through deferred references, so both handlers skip entries that are still null.
 */
#include "lobby/previews/CameraSwitcher.h"

#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/input/Slide.h"

namespace Quillory {

void CameraSwitcher::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CameraSwitcher>("CameraSwitcher")
        .Setter("previewCameras",
                [](CameraSwitcher& s, const Engine::Json& j) {
                    // The list takes its full size first, because the deferred callbacks write by
                    // index and may run in a different order.
                    s.previewCameras.assign(j.size(), {});
                    for (size_t i = 0; i < j.size(); ++i) {
                        Engine::Resources::Current().DeferReference(&s, j.at(i).get<std::string>(),
                            [i](Engine::Component& owner, Engine::Object* target) {
                                static_cast<CameraSwitcher&>(owner).previewCameras[i] = dynamic_cast<Render::Camera*>(target);
                            },
                            Engine::ReferenceKind<Render::Camera>());
                    }
                })
        .Field("checkWidgetName", &CameraSwitcher::checkWidgetName);
}

void CameraSwitcher::Start() {
    Keep(Lobby::LobbyController::SlidesScrolling().Add([this] { OnSlidesMoving(); }));
    Keep(Lobby::LobbyController::CurrentSlideChanged().Add([this](UI::Slide* slide) { OnSlideSettled(slide); }));
}

void CameraSwitcher::OnSlidesMoving() {
    for (const auto& c : previewCameras) {
        if (c && !c->enabled()) c->SetEnabled(true);
    }
}

void CameraSwitcher::OnSlideSettled(UI::Slide* slide) {
    const Engine::Transform* t = slide ? slide->transform() : nullptr;
    // Cameras stay on only when the slide's first child bears the configured name; a null or
    // childless slide turns them off.
    if (t && t->childCount() > 0 && t->GetChild(0)->gameObject()->name() == checkWidgetName) return;
    for (const auto& c : previewCameras) {
        if (c && c->enabled()) c->SetEnabled(false);
    }
}

}  // namespace Quillory
