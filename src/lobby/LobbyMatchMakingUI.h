/*
 * Declares the matchmaking panel, which is driven through the IMatchmakingPanel interface and asks
 * about the squad through hooks kept in per-world statics.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "modes/matchmaking/IMatchmakingPanel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The searching panel shown while matchmaking runs: player counts, a cancel button and a tip.
class LobbyMatchMakingUI : public Engine::Behaviour, public IMatchmakingPanel {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Either may be left empty, which Show reads as false.
    struct Hooks {
        std::function<bool()> isInSquad;
        std::function<bool()> isSquadMaster;
    };
    struct Statics {
        // Seeded once when the statics are created, then advanced by each tip picked.
        std::mt19937 random{std::random_device{}()};
        Hooks hooks;
    };
    static Hooks& GetHooks();

    Engine::Ref<Gui::Button> buttonCancel;
    Engine::Ref<Gui::Label> playerCountLabel;
    Engine::Ref<Gui::Label> maxPlayerCountLabel;
    Engine::Ref<Gui::Label> gameTipLabel;
    // Filled by the constructor; if emptied, Show leaves the tip label unchanged.
    std::vector<std::string> tipKeys;

    LobbyMatchMakingUI();

    void Show() override;
    void Hide() override;
    void ShowMaxPlayers(int32_t count);
    // Forwards to ShowMaxPlayers, so a call through the interface also reveals the count labels.
    void SetMaxPlayerCount(int32_t count) override { ShowMaxPlayers(count); }
    void SetPlayerCount(int32_t count) override;
    bool IsShown() const override;
};

}  // namespace Quillory::Lobby
