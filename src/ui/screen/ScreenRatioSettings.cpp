/*
 * Keeps the cameras' orthographic size matched to the shape class of the screen. The class is
 * recomputed when the width changes, but cameras and listeners hear of it only if another settings
 * entry results.
 */
#include "ui/screen/ScreenRatioSettings.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Screen.h"
#include "ui/RefList.h"
#include "ui/screen/ScreenRatioDetector.h"

namespace Quillory::UI {

const AspectRatioSettings::Settings* AspectRatioSettings::currentSettings() const {
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int32_t>(settingsList.size())) return nullptr;
    // Points into settingsList, so changing that list can leave the pointer dangling.
    return &settingsList[static_cast<size_t>(currentIndex_)];
}

void AspectRatioSettings::Awake() {
    screenhWidth = Engine::Screen::width();
    Choose();
}

void AspectRatioSettings::Update() {
    if (Engine::Screen::width() == screenhWidth) return;
    screenhWidth = Engine::Screen::width();
    Choose();
}

void AspectRatioSettings::Choose() {
    currentAspectRatio = AspectRatioDetector::GetAspectRatio();
    int32_t choice = -1;
    for (auto wanted : {currentAspectRatio, AspectRatio::None}) {
        // The test on choice stops at the first match, so of two entries with the same class the
        // earlier wins.
        for (size_t i = 0; i < settingsList.size() && choice < 0; ++i) {
            if (settingsList[i].aspectRatio == wanted) choice = static_cast<int32_t>(i);
        }
    }
    if (choice != currentIndex_) Apply(choice);
}

void AspectRatioSettings::Apply(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(settingsList.size())) return;
    // Set before the event is raised, so handlers that call currentSettings see the new entry.
    currentIndex_ = index;
    const float size = settingsList[static_cast<size_t>(index)].cameraSize;
    for (const auto& camera : cameraList) {
        if (camera) camera->SetOrthographicSize(size);
    }
    onAspectRatioUpdate.Raise();
}

void AspectRatioSettings::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AspectRatioSettings>("AspectRatioSettings")
        .Setter("cameraList", RefList(&AspectRatioSettings::cameraList))
        .Field("currentAspectRatio", &AspectRatioSettings::currentAspectRatio);
}

}  // namespace Quillory::UI
