#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The in-match interface of battle royale: its root, the heads-up display, the round-start screen,
// spectator mode and the spawn-zone choice, with the widget tweens their templates name.
void RegisterBattleRoyaleHudComponents(Engine::ComponentRegistry& registry);
// The mode's display links, the zone's edge warnings and the reward window of the match's end.
void WireBattleRoyaleHud();

}  // namespace Bootstrap
