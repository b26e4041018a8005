#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The scene loader's map-name panel: map name, game mode, description and a filling bar.
class LoadingContainer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> mainObject;
    Engine::Ref<Gui::Label> mapNameLabel;
    Engine::Ref<Gui::Label> gameModeLabel;
    Engine::Ref<Gui::Label> descriptionLabel;
    Engine::Ref<Gui::Label> labelProgress;
    Engine::Ref<Gui::ProgressBar> progressBar;

    void SetMapName(const std::string& text);
    void SetGameMode(const std::string& text);
    void SetDescription(const std::string& text);
    void Show();
    void Hide();
    void StartProgress(float startValue, float maxValue, const std::string& endText);
    bool IsShown() const;

    void Awake() override;

private:
    Engine::Routine Fill(float startValue, float maxValue, std::string endText);
    Engine::RoutineHandle fill_;
};

}  // namespace Core
