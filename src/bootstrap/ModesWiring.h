#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The mode slots, the matchmaking and its window: their readers and their neighbours (the mode
// selection, the party, the lobby).
void WireModes();
// The manager initialiser of the mode slots: the controller starts waiting for the lobby.
void InitGameModeSlots();

}  // namespace Bootstrap
