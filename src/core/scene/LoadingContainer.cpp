#include "core/scene/LoadingContainer.h"

#include <algorithm>
#include <cmath>

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Core {

namespace {
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void LoadingContainer::Awake() {
    if (progressBar) progressBar->SetValue(0.0f);
}

void LoadingContainer::SetMapName(const std::string& text) { Put(mapNameLabel, text); }
void LoadingContainer::SetGameMode(const std::string& text) { Put(gameModeLabel, text); }
void LoadingContainer::SetDescription(const std::string& text) { Put(descriptionLabel, text); }

void LoadingContainer::Show() {
    gameObject()->SetActive(true);
    if (mainObject) mainObject->SetActive(true);
    if (progressBar) progressBar->SetValue(0.0f);
    Put(labelProgress, "0%");
    StartProgress(0.0f, 1.0f, "100%");
}

bool LoadingContainer::IsShown() const { return mainObject && mainObject->activeSelf(); }

void LoadingContainer::Hide() {
    if (mainObject) mainObject->SetActive(false);
}

void LoadingContainer::StartProgress(float startValue, float maxValue, const std::string& endText) {
    if (fill_) StopCoroutine(fill_);
    if (gameObject()->activeInHierarchy()) fill_ = StartCoroutine(Fill(startValue, maxValue, endText));
}

Engine::Routine LoadingContainer::Fill(float startValue, float maxValue, std::string endText) {
    float current = startValue;
    if (progressBar) progressBar->SetValue(current);
    for (;;) {
        co_await CoroutineRunner::GetWait(0.07f);
        const float shown = progressBar ? progressBar->value() : current;
        if (shown >= maxValue) {
            if (progressBar) progressBar->SetValue(1.0f);
            Put(labelProgress, endText);
            co_return;
        }
        // One frame's duration per step, not real time.
        current = std::clamp(current + Engine::Time::deltaTime(), 0.0f, 1.0f);
        if (progressBar) progressBar->SetValue(current);
        Put(labelProgress, std::to_string(static_cast<int>(current * 100.0f)) + "%");
    }
}

void LoadingContainer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LoadingContainer>("LoadingContainer")
        .Reference("mainObject", &LoadingContainer::mainObject)
        .Reference("mapNameLabel", &LoadingContainer::mapNameLabel)
        .Reference("gameModeLabel", &LoadingContainer::gameModeLabel)
        .Reference("descriptionLabel", &LoadingContainer::descriptionLabel)
        .Reference("labelProgress", &LoadingContainer::labelProgress)
        .Reference("progressBar", &LoadingContainer::progressBar);
}

}  // namespace Core
