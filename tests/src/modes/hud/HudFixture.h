/*
 * Builds a multi-client test bench for the battle-royale display from the shipped templates.
 * Constructing HudRig prepares each client's world with its data root, component types and a
 * recording reward callback; Join then adds the player, the mode and a display bound to it. Find
 * and Shown look up paths under the display that Join stored, so Join comes first, and Seconds
 * lets the hub run between checks.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "modes/BattleRoyaleGameModeController.h"
#include "modes/IModeSelection.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/player/camera/MatchPlayerCameraModule.h"
#include "match/controls/MatchControlsModule.h"
#include "modes/hud/ModesHudModule.h"
#include "modes/hud/WatchModeController.h"
#include "platform/render/RenderComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/ToolkitComponents.h"
#include "src/match/player/entity/PlayerRig.h"

namespace Testing {

// Clients on one hub, each with a battle-royale mode and the shipped display built from its
// template; client 0's local player is "me" of team 1 unless told otherwise.
struct HudRig {
    using Mode = Quillory::Modes::BattleRoyaleGameModeController;
    PlayerRig rig;
    // Raw pointers to components living in the clients' worlds; this struct never deletes them.
    // Join appends to both vectors, so index i means client i only while clients are joined in the
    // order 0, 1, 2.
    std::vector<Mode*> modes;
    std::vector<Quillory::Hud::BattleRoyaleUI*> huds;
    std::vector<std::string> rewardWindows;
    // Join reads this for the mode selection, while ClientState got the constructor's argument, so
    // a change made in between reaches only the selection.
    Quillory::Match::GameMode gameMode = Quillory::Match::GameMode::BattleRoyale;

    // The mode selection answers the rig's mode.
    struct Selection : Quillory::Modes::IModeSelection {
        explicit Selection(Quillory::Match::GameMode m) : mode(m) {}
        Quillory::Match::GameMode CurrentMode() override { return mode; }
        Quillory::Match::GameMode mode;
    };

    explicit HudRig(size_t clients = 1, Quillory::Match::GameMode m = Quillory::Match::GameMode::BattleRoyale)
        : rig(clients), gameMode(m) {
        for (size_t i = 0; i < clients; ++i) {
            rig.ClientState(i).mode = m;
            rig.On(i, [&, i] {
                auto& w = rig.hub.World(i).world();
                w.resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
                Gui::RegisterToolkitComponents(w.Registry());
                Tweening::RegisterTweenComponents(w.Registry());
                Quillory::Hud::ModesHudModule::RegisterTypes(w.Registry());
                // The screens hold the movement stick through its block windows.
                Quillory::UI::MatchControlsModule::RegisterTypes(w.Registry());
                w.CreateGameObject("CoroutineRunner")->AddComponent<Core::CoroutineRunner>();
                // Set before Join creates the display. The callback keeps this, so the rig must
                // stay at one address. A call on client 1 with result value 2, place 3 and team 4
                // is stored as "1: result 2 place 3 team 4"; all clients share the one list, in
                // call order.
                w.Statics<Quillory::Hud::BattleRoyaleUI>().defaults.openRewardWindow =
                    [this, i](Engine::Transform*, Quillory::Match::MatchResult r, int32_t place, int32_t team) {
                        rewardWindows.push_back(std::to_string(i) + ": result " + std::to_string(static_cast<int>(r)) +
                                                " place " + std::to_string(place) + " team " + std::to_string(team));
                    };
            });
        }
    }
    // Joins client i as `id` of `team`, makes its mode and display.
    void Join(size_t i, int32_t team, const std::string& id) {
        EXPECT_TRUE(rig.Join(i, team, id));
        rig.On(i, [&] {
            auto& d = Quillory::Modes::BaseGameModeController::S().defaults;
            // id and team are captured by value because these functions outlive the call to Join.
            d.localPlayerId = [id] { return id; };
            d.localTeam = [team] { return team; };
            d.isRegisteredPlayer = [](const std::string&) { return true; };
            Engine::Services::Of(rig.hub.World(i).world()).Bind<Quillory::Modes::IModeSelection>(std::make_shared<Selection>(gameMode));
            auto* go = rig.hub.World(i).world().CreateGameObject("GameMode");
            go->AddComponent<Realtime::RealtimeView>()->SetViewID(2);
            auto* mode = go->AddComponent<Mode>();
            mode->SubscribePlayerEvents();
            auto& res = Engine::Resources::Current();
            auto* ui = res.Instantiate(*res.LoadTemplate(Mode::kUiTemplate), nullptr);
            auto* hud = ui->GetComponent<Quillory::Hud::BattleRoyaleUI>();
            hud->BindModeController(*mode);
            modes.push_back(mode);
            huds.push_back(hud);
        });
    }
    // The match camera of client i, from the shipped template.
    void AddCamera(size_t i) {
        rig.On(i, [&] {
            auto& w = rig.hub.World(i).world();
            Render::RegisterRenderComponents(w.Registry());
            Quillory::Match::MatchPlayerCameraModule::RegisterTypes(w.Registry());
            auto& res = Engine::Resources::Current();
            res.Instantiate(*res.LoadTemplate("PlayerCamera"), nullptr);
        });
    }
    // The scene's networked spectator controller on client i.
    Quillory::Hud::SpectatorController* AddSpectators(size_t i) {
        Quillory::Hud::SpectatorController* c = nullptr;
        rig.On(i, [&] {
            auto* go = rig.hub.World(i).world().CreateGameObject("Spectators");
            go->AddComponent<Realtime::RealtimeView>()->SetViewID(31);
            c = go->AddComponent<Quillory::Hud::SpectatorController>();
        });
        return c;
    }
    // Throws std::out_of_range when no display is stored at index i, and returns null when the
    // path does not exist.
    Engine::GameObject* Find(size_t i, const std::string& path) {
        auto* t = huds.at(i)->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // A missing path counts as not shown, so a false result alone does not prove that the object
    // exists.
    bool Shown(size_t i, const std::string& path) {
        auto* go = Find(i, path);
        return go && go->activeInHierarchy();
    }
    // 60 hub steps make a second. Adding 0.5 rounds to the nearest step: 0.01 s gives 0.6 + 0.5 =
    // 1.1, so one step instead of none.
    void Seconds(double s) {
        for (int f = 0; f < static_cast<int>(s * 60 + 0.5); ++f) rig.hub.Step();
    }
};

}  // namespace Testing
