#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "match/world/SpawnSystemController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

class SpawnZoneButton;

// The spawn-zone choice of a battle-royale match with the specific-spawn option: in every team
// one main chooser picks a free zone for the team within 15 seconds, 5 more seconds pass before
// the landing, and the room owner places the teams that chose nothing; left-over zones go to bots.
class SpecificSpawnSelector : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr int32_t kChoiceSeconds = 15;
    static constexpr int32_t kLandingSeconds = 5;
    static constexpr const char* kTeamsReady = " комнад готово";
    static constexpr const char* kMainChooserRole = "Ты главный по выбору спавна!";
    static constexpr const char* kTeammateChoosesRole = "Твой союзник выбирает точку";
    static constexpr const char* kWaitingForLanding = "ОЖИДАНИЕ ВЫСАДКИ!";

    // Who holds a zone. Despite the names the texts are the holders' realtime user ids.
    struct CharactersOnSpawn {
        std::string firstPlayerNick;
        std::string secondPlayerNick;
        bool isFree = true;
        void Set(const std::string& first, const std::string& second);
    };

    struct Links {
        // The test bots of a match not entered through a new-game connection.
        std::function<bool()> enteredAsNewGame;
        std::function<void()> spawnTestBots;
    };
    struct Statics {
        Engine::Ref<SpecificSpawnSelector> instance;
        Links defaults;
    };
    static SpecificSpawnSelector* Instance();

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Gui::Label> roleLabel;
    Engine::Ref<Engine::GameObject> descriptionLabel;
    Engine::Ref<Gui::Label> countTeamsSelectedSpawn;
    Engine::Ref<Gui::Label> timerLabel;
    std::vector<Engine::Ref<SpawnZoneButton>> buttons;
    Links links;

    int32_t chosenSpawnPointIndex = -1;
    bool isMainChooser = false;
    bool roleAssigned = false;
    bool choiceClosed = false;
    std::vector<int32_t> freeZoneIndices;

    void Show();
    void SetMainChooser(bool flag);
    // A zone for a team: `byChooser` for the claim of a team's chooser, refused once the choice closed.
    void ApplyZoneChoice(int32_t zone, const std::string& first, const std::string& second, bool byChooser);
    // The next left-over zone's spawn point for a bot; none when no zone is left.
    Match::SpawnSystemController::PointPtr TakeNextSpawnPoint();
    void RefreshTeamsCounter();
    void Close();
    void AssignRemainingTeams();
    // The landing of a team that never received a zone (more teams than zones): false when the
    // team has one; otherwise it stays where the spawn system put it, asking the room owner for a
    // point when it has none yet.
    bool LandWithoutZone();
    // A zone button's press, from the main chooser.
    void ChooseZone(const SpawnZoneButton& button);

    SpawnZoneButton* Zone(int32_t index) const;
    bool IsShown() const;
    bool IsCountingDown() const { return countdown_.IsRunning(); }
    // The local user id, the room's players by actor number, and their user ids.
    std::string LocalUserId() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine CountdownRoutine();
    std::map<int32_t, Engine::Ref<SpawnZoneButton>> zoneButtons_;
    Engine::RoutineHandle countdown_;
    bool aliveTeamsSubscribed_ = false;
};

}  // namespace Quillory::Hud
