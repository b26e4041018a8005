#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Party {

namespace Chat {
class SquadChatPanel;
}

// The squad's buttons in the lobby: ready / not ready, leave, the squad chat, and the games the
// squad played together. Each ready press locks both ready buttons for a second.
class SquadControlPanel : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr float kCooldownSeconds = 1.0f;

    Engine::Ref<Gui::Button> btnReady;
    Engine::Ref<Gui::Button> btnNotReady;
    Engine::Ref<Gui::Button> btnMode;
    Engine::Ref<Gui::Button> btnLeave;
    Engine::Ref<Chat::SquadChatPanel> squadChatPanel;
    Engine::Ref<Engine::GameObject> squadButtonsContainer;
    Engine::Ref<Gui::Label> gamesInTeamCountLabel;

    void Refresh();
    void SquadReady();
    void SquadNotReady();
    void ShowChat();
    void SquadLeave();
    void SetButtonsVisible(bool visible);
    bool CoolingDown() const { return cooldown_ > 0.0f; }

    bool InvokeClick(std::string_view method) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowReady(bool ready);
    void SetButtonsEnabled(bool on);
    void StartCooldown();
    void UpdateGamesLabel();

    float cooldown_ = 0.0f;
    Engine::Connection squadUpdated_;
    Engine::Connection languageChanged_;
};

}  // namespace Quillory::Party
