/*
 * Picks a settings entry for the screen's shape and gives its size to the cameras. Awake and each
 * width change lead to Choose, which calls Apply only when the picked index differs from the
 * current one.
 */
#include "ui/screen/ScreenProportionSettings.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Screen.h"
#include "ui/RefList.h"
#include "ui/screen/ScreenProportionDetector.h"

namespace Quillory::UI {

const ScreenProportionSettings::Settings* ScreenProportionSettings::currentSettings() const {
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int32_t>(settingsList.size())) return nullptr;
    return &settingsList[static_cast<size_t>(currentIndex_)];
}

void ScreenProportionSettings::Awake() {
    screenhWidth = Engine::Screen::width();
    Choose();
}

void ScreenProportionSettings::Update() {
    // Only a new width triggers a choice; a change of height alone does not.
    if (Engine::Screen::width() == screenhWidth) return;
    screenhWidth = Engine::Screen::width();
    Choose();
}

void ScreenProportionSettings::Choose() {
    currentScreenProportion = ScreenProportionDetector::GetScreenProportion();
    int32_t choice = -1;
    // The exact class is tried over the whole list first, then None as the fallback. In a list of
    // None, AR_4x3, AR_16x9, a 16:9 screen picks index 2 and a 2:1 screen index 0.
    for (auto wanted : {currentScreenProportion, ScreenProportion::None}) {
        for (size_t i = 0; i < settingsList.size() && choice < 0; ++i) {
            if (settingsList[i].aspectRatio == wanted) choice = static_cast<int32_t>(i);
        }
    }
    if (choice != currentIndex_) Apply(choice);
}

void ScreenProportionSettings::Apply(int32_t index) {
    // A choice of -1 ends here and leaves the earlier entry in force.
    if (index < 0 || index >= static_cast<int32_t>(settingsList.size())) return;
    currentIndex_ = index;
    const float size = settingsList[static_cast<size_t>(index)].cameraSize;
    for (const auto& camera : cameraList) {
        if (camera) camera->SetOrthographicSize(size);
    }
    onScreenProportionUpdate.Raise();
}

void ScreenProportionSettings::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ScreenProportionSettings>("ScreenProportionSettings")
        .Setter("cameraList", RefList(&ScreenProportionSettings::cameraList))
        .Field("currentScreenProportion", &ScreenProportionSettings::currentScreenProportion);
}

}  // namespace Quillory::UI
