/*
 * Creates the loading screen from its template and shows progress on it. SetStage looks up a
 * percentage for a stage and passes it to SetPercent, which stores it and redraws through Refresh.
 */
#include "ui/LoadingUi.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"

namespace Quillory::UI {

void from_json(const Engine::Json& j, StagePercent& s) {
    // Missing keys read as 0, which gives AuthorizeHttp at 0 percent, an entry SetStage ignores.
    s.stageName = static_cast<LoadingStage>(j.value("stageName", 0));
    s.stagePercent = j.value("stagePercent", 0);
}

void LoadingUi::Create() {
    auto& res = Engine::Resources::Current();
    auto t = res.LoadTemplate(kTemplatePath);
    if (!t) {
        Engine::Debug::LogError(std::string("LoadingUi prefab is null at path ") + kTemplatePath);
        return;
    }
    res.Instantiate(*t);
}

void LoadingUi::Start() { SetPercent(0); }

void LoadingUi::OnEnable() { Refresh(); }

void LoadingUi::SetPercent(int32_t percent) {
    // Out-of-range input is pulled to the nearest end, so 130 shows as 100.
    percent_ = std::clamp(percent, 0, 100);
    Refresh();
}

void LoadingUi::SetStage(LoadingStage stage) {
    auto it = std::find_if(_stagePercents.begin(), _stagePercents.end(),
                           [stage](const StagePercent& s) { return s.stageName == stage; });
    // A stage with no entry, or with 0 percent, leaves the bar where it is.
    if (it != _stagePercents.end() && it->stagePercent > 0) SetPercent(it->stagePercent);
}

void LoadingUi::Refresh() {
    // The bar takes a fraction: 45 becomes 0.45.
    if (_UIProgressBar) _UIProgressBar->SetValue(static_cast<float>(percent_) / 100.0f);
    if (_percentageLabel) _percentageLabel->SetText(Engine::Format("{0}%", percent_));
}

void LoadingUi::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LoadingUi>("LoadingUi")
        .Reference("_UIProgressBar", &LoadingUi::_UIProgressBar)
        .Reference("_percentageLabel", &LoadingUi::_percentageLabel)
        .Field("_stagePercents", &LoadingUi::_stagePercents);
}

}  // namespace Quillory::UI
