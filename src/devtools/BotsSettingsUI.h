#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "devtools/BotDevSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Color.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Gui {
class Label;
class Sprite;
}  // namespace Gui

namespace Quillory {

// The developer panel of the test-bot settings: counts and characters are edited on working
// copies that take effect and are stored when the panel closes; the fire switch acts at once.
class BotsSettingsUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static Gui::Color EnabledColour() { return {0, 1, 0, 1}; }
    static Gui::Color DisabledColour() { return {1, 0, 0, 1}; }

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Gui::Label> botsInMyTeamCount;
    Engine::Ref<Gui::Label> botsInEnemyTeamCount;
    Engine::Ref<Gui::Sprite> canFireButtonTexture;
    Engine::Ref<Gui::Label> canFireButtonLabel;

    void Awake() override;
    void Show();
    void Close();
    void EnableBotFire();
    void IncreaseBotsInMyTeam();
    void DecreaseBotsInMyTeam();
    void IncreaseBotsInEnemyTeam();
    void DecreaseBotsInEnemyTeam();
    // An id the working map lacks changes nothing.
    void ChangeEnableBotState(const std::string& characterId, Gui::Sprite* sprite);
    bool InvokeClick(std::string_view method) override;

    int32_t WorkingAllied() const { return allied_; }
    int32_t WorkingEnemy() const { return enemy_; }
    const BotDevSettings::EnableStates& WorkingStates() const { return states_; }

private:
    void ShowCounts();
    void ShowFire();
    int32_t allied_ = BotDevSettings::kDefaultAllied;
    int32_t enemy_ = BotDevSettings::kDefaultEnemy;
    BotDevSettings::EnableStates states_ = BotDevSettings::InitialStates();
};

}  // namespace Quillory
