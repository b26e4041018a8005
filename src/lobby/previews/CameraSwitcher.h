#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {
class Slide;
}

namespace Quillory {

// Keeps the lobby's character-preview cameras rendering only while the slides move or while the
// slide that shows the previews is selected.
class CameraSwitcher : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Render::Camera>> previewCameras;
    std::string checkWidgetName;

    static void Register(Engine::ComponentRegistry& registry);
    void Start() override;
    void OnSlidesMoving();
    void OnSlideSettled(UI::Slide* slide);
};

}  // namespace Quillory
