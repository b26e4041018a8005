#include "bots/InGameBotsManager.h"

#include <algorithm>
#include <cmath>

#include "bots/BaseBotAIController.h"
#include "core/tools/QuilTools.h"
#include "core/tools/RandomSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace BotAI {

namespace {
constexpr const char* kTag = "[InGameBotsManager] ";
}

InGameBotsManager::Statics& InGameBotsManager::S() {
    return Engine::World::Current().Statics<InGameBotsManager>();
}

InGameBotsManager* InGameBotsManager::Instance() {
    return S().instance.Get();
}

InGameBotsManager& InGameBotsManager::EnsureInstance() {
    if (InGameBotsManager* m = Instance()) return *m;
    return *Engine::World::Current().CreateGameObject("InGameBotsManager")->AddComponent<InGameBotsManager>();
}

void InGameBotsManager::Awake() {
    Engine::TakeUnset(links, world()->Statics<InGameBotsManager>().defaults, &Links::battlesCount,
                      &Links::charactersFor, &Links::skinChanceFor, &Links::enabledCharacters,
                      &Links::skinsOf, &Links::placeBot, &Links::instantiateRoomObject);
    world()->Statics<InGameBotsManager>().instance = this;
}

void InGameBotsManager::OnDestroy() {
    auto& s = world()->Statics<InGameBotsManager>();
    if (s.instance == this) s.instance = nullptr;
}

bool InGameBotsManager::IsNewbie() const {
    return (links.battlesCount ? links.battlesCount() : 0) < kNewbieBattles;
}

BaseBotAIController* InGameBotsManager::Find(const std::string& playerId) const {
    auto it = bots_.find(playerId);
    return it == bots_.end() ? nullptr : it->second.Get();
}

bool InGameBotsManager::Register(BaseBotAIController& controller) {
    if (!controller.Entity()) return false;
    return bots_.emplace(controller.Entity()->PlayerId(), Engine::Ref<BaseBotAIController>(&controller))
        .second;
}

void InGameBotsManager::StartSpawnPlacement(BaseBotAIController& controller) {
    if (links.placeBot) links.placeBot(controller, false);
}

void InGameBotsManager::StartTutorialSpawnPlacement(BaseBotAIController& controller) {
    if (links.placeBot) links.placeBot(controller, true);
}

void InGameBotsManager::ReleaseOwnedBots() {
    for (const auto& [id, bot] : bots_) {
        if (bot && bot->IsMine()) bot->ReleaseOwnership();
    }
}

std::vector<std::string> InGameBotsManager::ChooseCharacters(int32_t count, int32_t battles) {
    std::vector<std::string> characters =
        links.charactersFor ? links.charactersFor(battles) : std::vector<std::string>{};
    if (characters.empty()) {
        Engine::Debug::LogError("Что-то пошло не так в выборе персов для ботов", this);
        if (links.enabledCharacters) characters = links.enabledCharacters();
    }
    std::vector<std::string> chosen;
    if (characters.empty()) return chosen;
    auto& random = Core::RandomSource::Shared();
    if (static_cast<size_t>(count) < characters.size()) {
        // Every bot a different character.
        std::vector<std::string> pool = characters;
        for (int32_t i = 0; i < count; ++i) {
            const auto k = static_cast<size_t>(random.Range(0, static_cast<int32_t>(pool.size())));
            chosen.push_back(pool[k]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
        }
        return chosen;
    }
    // Characters may repeat, but never the previous bot's.
    const auto n = static_cast<int32_t>(characters.size());
    int32_t previous = -1;
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = random.Range(0, n);
        if (index == previous) index = index + 1 < n ? index + 1 : 0;
        previous = index;
        chosen.push_back(characters[static_cast<size_t>(index)]);
    }
    return chosen;
}

void InGameBotsManager::SpawnBots(int32_t count, const std::vector<int32_t>& teams) {
    if (count <= 0) return;
    if (teams.size() < static_cast<size_t>(count)) {
        // Each bot needs its team number: the bots without one are not created.
        Engine::Debug::LogWarning(std::string(kTag) + "SpawnBots: " + std::to_string(count) + " bots, " +
                                      std::to_string(teams.size()) + " teams",
                                  this);
        count = static_cast<int32_t>(teams.size());
    }
    const int32_t battles = links.battlesCount ? links.battlesCount() : 0;
    int32_t percentOfMaxSkins = 0;
    const int32_t skinChance = links.skinChanceFor ? links.skinChanceFor(battles, percentOfMaxSkins) : 0;
    int32_t skinsLeft = 0;
    if (skinChance > 0 && percentOfMaxSkins > 0) {
        skinsLeft = std::max(1, static_cast<int32_t>(std::floor(percentOfMaxSkins / 100.0 * count)));
    }
    const std::vector<std::string> characters = ChooseCharacters(count, battles);
    if (characters.size() < static_cast<size_t>(count)) {
        Engine::Debug::LogError(std::string(kTag) + "no bot characters: no bots created", this);
        return;
    }
    auto& random = Core::RandomSource::Shared();
    std::vector<std::string> names(BotNicknames.begin(), BotNicknames.end());
    const double draw = static_cast<double>(random.Next(1 << 24)) / double(1 << 24);
    Core::QuilTools::Shuffle(names, static_cast<int32_t>(std::floor(draw * 10000)));
    for (int32_t i = 0; i < count; ++i) {
        const std::string& character = characters[static_cast<size_t>(i)];
        std::string skin;
        if (skinsLeft >= 1 && random.Range(0, 101) <= skinChance) {
            const auto skins = links.skinsOf ? links.skinsOf(character) : std::vector<std::string>{};
            if (!skins.empty()) {
                skin = skins[static_cast<size_t>(random.Range(0, static_cast<int32_t>(skins.size())))];
                --skinsLeft;
            }
        }
        const auto& name = names[static_cast<size_t>(std::clamp<int32_t>(i, 0, kNicknameCount - 1))];
        Realtime::RealtimeList data{
            true, "Bot" + std::to_string(i), teams[static_cast<size_t>(i)], name, character, skin};
        if (links.instantiateRoomObject) {
            links.instantiateRoomObject(kPlayerPrefab, std::move(data));
        } else {
            Realtime::RealtimeClient::Of(*world()).InstantiateRoomObject(
                kPlayerPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0), std::move(data));
        }
    }
}

void InGameBotsManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InGameBotsManager>("InGameBotsManager");
}

}  // namespace BotAI
