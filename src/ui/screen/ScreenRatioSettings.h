/*
 * Declares the settings list, the cameras it drives and the index of the entry in force. That
 * index links the choice, the accessor and the forced update.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "ui/screen/ScreenRatio.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Gives the cameras an orthographic size chosen by the screen's shape class.
class AspectRatioSettings : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Settings {
        std::string name;
        AspectRatio aspectRatio = AspectRatio::None;
        float cameraSize = 1.0f;
    };

    Engine::Event<> onAspectRatioUpdate;
    std::vector<Engine::Ref<Render::Camera>> cameraList;
    // An entry whose class is None serves any screen class without an entry of its own.
    std::vector<Settings> settingsList;
    AspectRatio currentAspectRatio = AspectRatio::None;

    // The applied entry of settingsList, or null.
    const Settings* currentSettings() const;
    // Sets the sizes and raises the event again even when nothing changed; before an entry has
    // been applied it does nothing.
    void ForceUpdateSettings() { Apply(currentIndex_); }

    void Awake() override;
    void Update() override;

private:
    void Choose();
    void Apply(int32_t index);

    int32_t currentIndex_ = -1;
    int32_t screenhWidth = 0;
};

}  // namespace Quillory::UI
