#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class BackHandler;

// The choice between keeping the current game and starting a new one. The back button does
// nothing while it shows. A window opened from the lobby has no choice to report; its buttons
// only close it.
class StartNewGameWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    enum class Choice : int32_t { Stay = 0, CreateNew = 1 };

    struct Statics {
        Engine::Ref<StartNewGameWindow> shown;
        bool isShown = false;
    };

    static constexpr const char* kTemplatePath = "UI/AccountsInLobby/StartNewGame";

    // Opens the window under `parent` (or moves the open one there), ready to report a choice;
    // none when the template is missing.
    static StartNewGameWindow* Show(Engine::Transform* parent);
    static bool IsShown();
    static StartNewGameWindow* ShownInstance();

    // The player's choice; created on first request.
    Engine::Task<Choice> ResultTask();

    void OnEnable() override;
    void OnDisable() override;
    void U_StayClick() { Close(Choice::Stay); }
    void U_CreateNewClick() { Close(Choice::CreateNew); }
    bool InvokeClick(std::string_view method) override;

    Engine::Ref<Gui::Label> _idLabel;
    Engine::Ref<Gui::Label> _nameLabel;

private:
    void Close(Choice choice);
    bool hasOptions_ = false;
    std::unique_ptr<Engine::TaskCompletionSource<Choice>> result_;
    std::shared_ptr<BackHandler> back_;
};

}  // namespace Quillory::UI
