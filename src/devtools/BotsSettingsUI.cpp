/*
 * Runs the bot settings panel: clicks arrive by method name, change working copies and refresh the
 * labels and colours. Show copies the applied settings into the working values, and Close applies
 * and saves them. Show therefore has to come before Close, or Close would write the panel's own
 * starting values over the loaded ones. The fire switch bypasses the working copies and is read
 * from the settings each time.
 */
#include "devtools/BotsSettingsUI.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void BotsSettingsUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BotsSettingsUI>("BotsSettingsUI")
        .Reference("container", &BotsSettingsUI::container)
        .Reference("botsInMyTeamCount", &BotsSettingsUI::botsInMyTeamCount)
        .Reference("botsInEnemyTeamCount", &BotsSettingsUI::botsInEnemyTeamCount)
        .Reference("canFireButtonTexture", &BotsSettingsUI::canFireButtonTexture)
        .Reference("canFireButtonLabel", &BotsSettingsUI::canFireButtonLabel);
}

void BotsSettingsUI::Awake() {
    states_ = BotDevSettings::InitialStates();
    // Loads into the world's settings, not into this panel; the working copies pick the values up
    // in Show.
    BotDevSettings::Load();
}

void BotsSettingsUI::Show() {
    allied_ = BotDevSettings::AlliedBotsCount();
    enemy_ = BotDevSettings::EnemyBotsCount();
    states_ = BotDevSettings::CharacterEnableStates();
    ShowCounts();
    ShowFire();
    if (auto* c = container.Get()) c->SetActive(true);
}

void BotsSettingsUI::Close() {
    // Apply comes first because Save writes the settings, not the panel's values.
    BotDevSettings::Apply(allied_, enemy_, states_);
    BotDevSettings::Save();
    if (auto* c = container.Get()) c->SetActive(false);
}

void BotsSettingsUI::EnableBotFire() {
    // Flipped directly in the settings, so it takes effect without Close, and Save does not store
    // it.
    BotDevSettings::SetBotsCanFire(!BotDevSettings::BotsCanFire());
    ShowFire();
}

void BotsSettingsUI::IncreaseBotsInMyTeam() {
    // Stops at the limit that Load also clamps to, so a saved count comes back unchanged: at 2,
    // another click stays at 2.
    allied_ = std::min(allied_ + 1, BotDevSettings::kMaxAllied);
    ShowCounts();
}
void BotsSettingsUI::DecreaseBotsInMyTeam() {
    // Stops at 0, the lower bound that Load uses as well.
    allied_ = std::max(allied_ - 1, 0);
    ShowCounts();
}
void BotsSettingsUI::IncreaseBotsInEnemyTeam() {
    enemy_ = std::min(enemy_ + 1, BotDevSettings::kMaxEnemy);
    ShowCounts();
}
void BotsSettingsUI::DecreaseBotsInEnemyTeam() {
    enemy_ = std::max(enemy_ - 1, 0);
    ShowCounts();
}

void BotsSettingsUI::ChangeEnableBotState(const std::string& characterId, Gui::Sprite* sprite) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& e) { return e.first == characterId; });
    if (it == states_.end()) return;
    // Only the working copy changes here. The colour is then taken from the new value, so a flag
    // going from on to off turns the sprite red.
    it->second = !it->second;
    if (sprite) sprite->SetColor(it->second ? EnabledColour() : DisabledColour());
}

void BotsSettingsUI::ShowCounts() {
    UI::WidgetExtensions::SetText(botsInMyTeamCount.Get(), std::to_string(allied_));
    UI::WidgetExtensions::SetText(botsInEnemyTeamCount.Get(), std::to_string(enemy_));
}

void BotsSettingsUI::ShowFire() {
    const bool on = BotDevSettings::BotsCanFire();
    if (auto* s = canFireButtonTexture.Get()) s->SetColor(on ? EnabledColour() : DisabledColour());
    UI::WidgetExtensions::SetText(canFireButtonLabel.Get(), on ? "YES" : "NO");
}

bool BotsSettingsUI::InvokeClick(std::string_view method) {
    if (method == "Show") Show();
    else if (method == "Close") Close();
    else if (method == "EnableBotFire") EnableBotFire();
    else if (method == "IncreaseBotsInMyTeam") IncreaseBotsInMyTeam();
    else if (method == "DecreaseBotsInMyTeam") DecreaseBotsInMyTeam();
    else if (method == "IncreaseBotsInEnemyTeam") IncreaseBotsInEnemyTeam();
    else if (method == "DecreaseBotsInEnemyTeam") DecreaseBotsInEnemyTeam();
    else return false;
    // Reached only when a name matched; an unknown name returns false and changes nothing.
    return true;
}

}  // namespace Quillory
