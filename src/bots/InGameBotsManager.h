#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tsl/ordered_map.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/realtime/RealtimeValue.h"

namespace Engine {
class ComponentRegistry;
}

namespace BotAI {

class BaseBotAIController;

// The match's table of bot controllers by player id (one manager per match world), the creation of
// a room's bots when the match rules ask this client, and the newbie test that eases the bots.
class InGameBotsManager : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kPlayerPrefab = "Player";
    static constexpr int32_t kNewbieBattles = 3;
    static constexpr size_t kNicknameCount = 72;
    static constexpr std::array<const char*, kNicknameCount> BotNicknames = {
        "Talos",       "Hawkeye",    "Bingo",      "Starfall", "Double",   "Gem",       "Nordomon",
        "Dream",       "Gifted",     "Botisimus",  "Jenkins",  "Vini",     "Dicele",    "Chayw",
        "Xwel",        "Aliso",      "Rosa",       "Leslie",   "Kelia",    "Riol",      "WaryCat",
        "SpanishGato", "BatBoy",     "Papaur",     "SableCat", "Gattio",   "PlushTush", "FlyingClaw",
        "Calamity",    "Kittywake",  "AtomicX",    "Emperor",  "Rice",     "Xanthe",    "Ironclaw",
        "Pursuit",     "Sonnie",     "Sonic",      "Adeptus",  "Basic",    "Purrrity",  "Nova",
        "Rookie",      "Eva",        "Darkwalker", "Ginger",   "Cupcacke", "luckypaw",  "Kitty_quil",
        "cutcat",      "Catosphere", "PyrostasiS", "Waveee",   "Beige8",   "Bankais",   "ToxicBane",
        "Hydra",       "MieloSix",   "Yen",        "Razor",    "nyx",      "Stasisss",  "Chyy",
        "Xina",        "monke",      "cookiekat",  "Ender",    "Kotka",    "Chazz",     "sheesh",
        "koshka",      "Swashbuckle"};

    // The bot settings, skins and spawn system that the manager reads; unset links answer nothing.
    struct Links {
        // The local player's battles played.
        std::function<int32_t()> battlesCount;
        // The bot character band of a battle count: its characters, and its skin chance with the
        // share of bots that may wear a skin.
        std::function<std::vector<std::string>(int32_t battles)> charactersFor;
        std::function<int32_t(int32_t battles, int32_t& percentOfMaxSkins)> skinChanceFor;
        // The developer settings' enabled bot characters (the fallback for an empty band).
        std::function<std::vector<std::string>()> enabledCharacters;
        std::function<std::vector<std::string>(const std::string& character)> skinsOf;
        // The selected mode slot uses the battle-royale specific spawn: the next reserved point
        // (false when there is none); unset: the slot does not.
        std::function<bool(glm::vec3& position, glm::quat& rotation)> takeSpecificSpawnPoint;
        // The local player's user id; unset: the realtime client's local player.
        std::function<std::string()> localUserId;
        // Asks the room to create the bot (the match controller's create-bot call); unset: the
        // match controller of the world.
        std::function<void(const std::string& userId, const std::string& botId, int32_t team)> requestCreateBot;
        // Creates a networked room object; unset: the world's realtime client.
        std::function<void(const std::string& prefab, Realtime::RealtimeList data)> instantiateRoomObject;
    };
    struct Statics {
        Engine::Ref<InGameBotsManager> instance;
        Links defaults;
    };
    static Statics& S();
    static InGameBotsManager* Instance();
    // The world's manager, created on its own object when the match scene has none.
    static InGameBotsManager& EnsureInstance();

    Links links;

    void Awake() override;
    void OnDestroy() override;

    bool IsNewbie() const;
    // Every bot controller of the room on this client, by player id (a destroyed one reads none).
    const tsl::ordered_map<std::string, Engine::Ref<BaseBotAIController>>& Bots() const { return bots_; }
    BaseBotAIController* Find(const std::string& playerId) const;
    size_t BotCount() const { return bots_.size(); }
    // Stores the controller under its entity's player id unless that id is present; false then.
    bool Register(BaseBotAIController& controller);
    void StartSpawnPlacement(BaseBotAIController& controller);
    void StartTutorialSpawnPlacement(BaseBotAIController& controller);
    // The room's bots with characters, skins and nicknames chosen from the local player's battles.
    void SpawnBots(int32_t count, const std::vector<int32_t>& teams);
    // The same with a fixed character pool and no skins (the training match's test bots).
    void SpawnBots(int32_t count, const std::vector<int32_t>& teams, const std::vector<std::string>& fixedPool);
    // Gives up every bot this client owns (after it lost the room-owner role).
    void ReleaseOwnedBots();
    // How long a bot waits for its spawn point before it takes a free point of its side.
    static constexpr float kSpawnWaitLimit = 10.0f;
    static constexpr float kSlotOffset = 1.5f;
    const std::vector<Engine::RoutineHandle>& SpawnRoutines() const { return spawnRoutines_; }
    // The slot of a bot among its team: the position of its own id in the sorted list of its id,
    // its human teammates' player numbers (or, with none, its fellow bots' ids).
    static glm::vec3 SlotPosition(glm::vec3 point, int32_t slot, glm::vec3 right, glm::vec3 forward,
                                  glm::vec3 current);

  private:
    std::vector<std::string> ChooseCharacters(int32_t count, int32_t battles);
    std::vector<std::string> ChooseCharacters(int32_t count, std::vector<std::string> characters);
    void Spawn(int32_t count, const std::vector<int32_t>& teams, const std::vector<std::string>* fixedPool);
    Engine::Routine PlaceBot(Engine::Ref<BaseBotAIController> controller, bool tutorial);
    void StartPlacement(BaseBotAIController& controller, bool tutorial);
    std::string LocalUserId() const;

    std::vector<Engine::RoutineHandle> spawnRoutines_;

    tsl::ordered_map<std::string, Engine::Ref<BaseBotAIController>> bots_;
};

}  // namespace BotAI
