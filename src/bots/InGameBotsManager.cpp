/*
 * Keeps one manager per world that maps player ids to bot controllers, creates a room's bots and
 * places them on the map. Spawn picks characters, skins and nicknames and asks for a networked
 * player object per bot. Placement is a separate coroutine per controller: it waits for a spawn
 * point, moves the body to a slot around that point and then asks for the bot to be created under
 * the local user's id. Links replace or feed many of these steps, and Spawn and PlaceBot fall back
 * to the realtime client, spawn system or match controller where one is unset.
 */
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
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RealtimeView.h"
#include "bots/BaseBotAIController.h"
#include "core/settings/Defs.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "match/world/SpawnSystemController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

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

// Creates the manager when Instance() finds none. Instance() sees the new one once its Awake has
// run, since Awake is what stores it.
InGameBotsManager& InGameBotsManager::EnsureInstance() {
    if (InGameBotsManager* m = Instance()) return *m;
    return *Engine::World::Current().CreateGameObject("InGameBotsManager")->AddComponent<InGameBotsManager>();
}

void InGameBotsManager::Awake() {
    // The links to take from the world's defaults are listed one by one, so a member added to
    // Links must be added here as well to be filled.
    Engine::TakeUnset(links, world()->Statics<InGameBotsManager>().defaults, &Links::battlesCount,
                      &Links::charactersFor, &Links::skinChanceFor, &Links::enabledCharacters,
                      &Links::skinsOf, &Links::takeSpecificSpawnPoint, &Links::localUserId,
                      &Links::requestCreateBot, &Links::instantiateRoomObject);
    world()->Statics<InGameBotsManager>().instance = this;
}

void InGameBotsManager::OnDestroy() {
    auto& s = world()->Statics<InGameBotsManager>();
    // Clears the shared reference only if it still points here, so destroying an older manager
    // cannot unregister the one that replaced it.
    if (s.instance == this) s.instance = nullptr;
}

bool InGameBotsManager::IsNewbie() const {
    // Without a battlesCount link the count is 0, so the player passes as a newbie. With
    // kNewbieBattles at 3, a count of 2 still passes and 3 does not.
    return (links.battlesCount ? links.battlesCount() : 0) < kNewbieBattles;
}

BaseBotAIController* InGameBotsManager::Find(const std::string& playerId) const {
    auto it = bots_.find(playerId);
    return it == bots_.end() ? nullptr : it->second.Get();
}

bool InGameBotsManager::Register(BaseBotAIController& controller) {
    // The map key is the entity's player id, so a controller without an entity cannot be stored.
    if (!controller.Entity()) return false;
    return bots_.emplace(controller.Entity()->PlayerId(), Engine::Ref<BaseBotAIController>(&controller))
        .second;
}

void InGameBotsManager::StartSpawnPlacement(BaseBotAIController& controller) {
    StartPlacement(controller, false);
}

void InGameBotsManager::StartTutorialSpawnPlacement(BaseBotAIController& controller) {
    StartPlacement(controller, true);
}

void InGameBotsManager::StartPlacement(BaseBotAIController& controller, bool tutorial) {
    // Finished placements are dropped whenever a new one starts, which keeps the handle list from
    // growing with each bot placed.
    std::erase_if(spawnRoutines_, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    spawnRoutines_.push_back(StartCoroutine(PlaceBot(Engine::Ref<BaseBotAIController>(&controller), tutorial)));
}

// The link wins if set, even when it returns an empty string. Otherwise the local actor is looked
// up in the current room, and its userId is preferred over the id in its player properties. The
// result is empty outside a room.
std::string InGameBotsManager::LocalUserId() const {
    if (links.localUserId) return links.localUserId();
    const auto& client = Realtime::RealtimeClient::Of(*world());
    const Realtime::RealtimeRoom* room = client.CurrentRoom();
    const Realtime::RealtimePlayer* me = room ? room->Find(client.LocalActor()) : nullptr;
    if (!me) return {};
    return me->userId.empty() ? Quillory::Match::RealtimePlayerProperties::GetUserID(me) : me->userId;
}

// Spreads a team around one spawn point: slots 0 to 3 go right, left, back and forward by
// kSlotOffset, and slot 4 takes the point itself. Any other slot returns current, so a sixth
// member stays where it is.
glm::vec3 InGameBotsManager::SlotPosition(glm::vec3 point, int32_t slot, glm::vec3 right, glm::vec3 forward,
                                          glm::vec3 current) {
    switch (slot) {
        case 0: return point + kSlotOffset * right;
        case 1: return point - kSlotOffset * right;
        case 2: return point - kSlotOffset * forward;
        case 3: return point + kSlotOffset * forward;
        case 4: return point;
        default: return current;
    }
}

// Runs over many frames, so it holds the controller by Ref and tests it after each wait. The id
// and team are copied up front, which lets the wait loop and the log use them without touching the
// entity.
Engine::Routine InGameBotsManager::PlaceBot(Engine::Ref<BaseBotAIController> controller, bool tutorial) {
    using Quillory::Match::SpawnSystemController;
    BaseBotAIController* c = controller.Get();
    Quillory::Match::PlayerBaseEntity* entity = c ? c->Entity() : nullptr;
    if (!entity) co_return;
    const std::string botId = entity->PlayerId();
    const int32_t team = entity->CurrentTeam();
    auto* view = c->GetComponent<Realtime::RealtimeView>();
    glm::vec3 position(0.0f);
    glm::quat rotation(1, 0, 0, 0);
    // A reserved point from the link skips both the request to the spawn system and the wait.
    bool found = links.takeSpecificSpawnPoint && links.takeSpecificSpawnPoint(position, rotation);
    if (!found) {
        if (SpawnSystemController* spawn = SpawnSystemController::Instance()) {
            // The tutorial and demo builds ask the master for a point, passing the view's owner or
            // 0 without a view. Other matches ask the plugin. Either answer is read by the same
            // loop below.
            if (tutorial || Core::Defs::IsDemoBuild()) {
                spawn->RequestSpawnPointFromMaster(botId, view ? view->EffectiveOwner() : 0, team);
            } else {
                spawn->RequestSpawnFromPlugin(botId, team);
            }
        }
        // The spawn system may never answer: after a while the bot takes a free point of its side.
        float waited = 0.0f;
        // The point is looked up before the time limit is tested, so an answer that arrives in the
        // last frame still counts. The spawn system is fetched anew on each pass because it may
        // appear or vanish during the wait.
        for (;;) {
            SpawnSystemController* spawn = SpawnSystemController::Instance();
            if (spawn && spawn->HasAssignedSpawnPoint(botId)) {
                if (auto point = spawn->GetAssignedSpawnPoint(botId, team)) {
                    position = point->Position();
                    rotation = point->rotation;
                    found = true;
                    break;
                }
            }
            if (waited >= kSpawnWaitLimit) break;
            co_await Engine::NextFrame{};
            waited += Engine::Time::deltaTime();
            // The controller may have been destroyed during the frame just waited, and then
            // nothing is left to place.
            if (!controller) co_return;
        }
        if (!found) {
            SpawnSystemController* spawn = SpawnSystemController::Instance();
            c = controller.Get();
            // Battle royale modes look for the free point under side 0, whatever the bot's team;
            // other modes use the team number as the side.
            const int32_t side = c && Quillory::Match::IsBattleRoyaleFamily(c->Mode()) ? 0 : team;
            if (spawn) {
                // The side lists are built before they are queried, as the request may have gone
                // unanswered with no lists in place.
                spawn->BuildTeamSpawnLists();
                const auto free = spawn->GetFreeSpawnPointIds(side);
                const auto list = spawn->SideSpawnLists().find(side);
                if (!free.empty() && list != spawn->SideSpawnLists().end()) {
                    for (const auto& p : *list->second) {
                        if (p->uniqueID != free.front()) continue;
                        position = p->Position();
                        rotation = p->rotation;
                        // Marking the point as used records the claim, so that the next bot to
                        // fall back here can be given another one.
                        spawn->MarkSpawnPointUsed(side, p->uniqueID);
                        found = true;
                        break;
                    }
                }
            }
            // Logged on every timeout, also when a free point was found; the text tells which of
            // the two happened. Without a point, position keeps its initial zero.
            Engine::Debug::LogWarning(std::string(kTag) + "no spawn point for " + botId + " after " +
                                          std::to_string(static_cast<int>(kSpawnWaitLimit)) + " s: " +
                                          (found ? "a free point of its side" : "the map's origin"),
                                      this);
        }
    }
    // Read again after the waits: the bot may have gone meanwhile.
    c = controller.Get();
    entity = c ? c->Entity() : nullptr;
    if (!entity) co_return;
    view = c->GetComponent<Realtime::RealtimeView>();
    Engine::Transform* body = entity->transform();
    // The team slot: the bot's own id among its human teammates' player numbers, or its fellow bots'.
    std::vector<int32_t> ids;
    // A bot without a view counts as id 0 and so sorts ahead of positive ids.
    const int32_t own = view ? view->ViewID() : 0;
    const auto& client = Realtime::RealtimeClient::Of(*world());
    if (const Realtime::RealtimeRoom* room = client.CurrentRoom()) {
        for (const auto& [actor, player] : room->players) {
            if (Quillory::Match::RealtimePlayerProperties::GetTeam(&player) == team) ids.push_back(actor);
        }
    }
    // Fellow bots are counted only when the team has no human in the room. The bot itself is left
    // out here because its own id is added once below.
    if (ids.empty()) {
        for (const auto& [id, bot] : bots_) {
            BaseBotAIController* other = bot.Get();
            if (!other || id == botId || !other->Entity() || other->Entity()->CurrentTeam() != team) continue;
            if (auto* v = other->GetComponent<Realtime::RealtimeView>()) ids.push_back(v->ViewID());
        }
    }
    // Alone on its team, the bot stands on the point itself with its height set to 0. The slot
    // branch keeps the point's height instead.
    if (ids.empty()) {
        body->SetPosition({position.x, 0.0f, position.z});
    } else {
        ids.push_back(own);
        std::sort(ids.begin(), ids.end());
        // The index of the bot's id in the sorted list is its slot. With teammates 1 and 2 and an
        // own id of 1001 the list is 1, 2, 1001, so the slot is 2 and the bot stands 1.5 behind
        // the point. Sorting makes the result independent of the order in which ids were gathered.
        const auto slot = static_cast<int32_t>(std::find(ids.begin(), ids.end(), own) - ids.begin());
        body->SetPosition(SlotPosition(position, slot, body->right(), body->forward(), body->position()));
    }
    body->SetRotation(rotation);
    const std::string user = LocalUserId();
    // The create request comes last, after the body has its position and rotation. The link takes
    // precedence over the match controller, and with neither no request is made.
    if (links.requestCreateBot) {
        links.requestCreateBot(user, botId, team);
    } else if (auto* gc = Quillory::Match::GameController::Instance()) {
        gc->RequestCreateBot(user, botId, team);
    }
}

void InGameBotsManager::ReleaseOwnedBots() {
    for (const auto& [id, bot] : bots_) {
        // The table can hold references to destroyed bots, so each one is tested before it is
        // asked about ownership.
        if (bot && bot->IsMine()) bot->ReleaseOwnership();
    }
}

// Takes the characters for the given battle count, and the enabled characters if that set is
// empty. If both are empty, the overload below returns an empty list, which Spawn treats as a
// failure.
std::vector<std::string> InGameBotsManager::ChooseCharacters(int32_t count, int32_t battles) {
    std::vector<std::string> characters =
        links.charactersFor ? links.charactersFor(battles) : std::vector<std::string>{};
    if (characters.empty()) {
        Engine::Debug::LogError("Что-то пошло не так в выборе персов для ботов", this);
        if (links.enabledCharacters) characters = links.enabledCharacters();
    }
    return ChooseCharacters(count, std::move(characters));
}

std::vector<std::string> InGameBotsManager::ChooseCharacters(int32_t count, std::vector<std::string> characters) {
    std::vector<std::string> chosen;
    if (characters.empty()) return chosen;
    auto& random = Core::RandomSource::Shared();
    // Distinct picks need more characters than bots. Equal numbers take the repeating branch
    // below: 3 bots with 3 characters may still get a duplicate.
    if (static_cast<size_t>(count) < characters.size()) {
        // Every bot a different character.
        std::vector<std::string> pool = characters;
        for (int32_t i = 0; i < count; ++i) {
            const auto k = static_cast<size_t>(random.Range(0, static_cast<int32_t>(pool.size())));
            chosen.push_back(pool[k]);
            // Erasing the pick from the copied pool is what keeps it from being drawn again.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
        }
        return chosen;
    }
    // Characters may repeat, but never the previous bot's.
    const auto n = static_cast<int32_t>(characters.size());
    int32_t previous = -1;
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = random.Range(0, n);
        // A repeat moves on to the next index and wraps at the end: with 4 characters, drawing 3
        // twice in a row gives 3, then 0. With a single character the index stays 0, so every bot
        // gets it.
        if (index == previous) index = index + 1 < n ? index + 1 : 0;
        previous = index;
        chosen.push_back(characters[static_cast<size_t>(index)]);
    }
    return chosen;
}

void InGameBotsManager::SpawnBots(int32_t count, const std::vector<int32_t>& teams) { Spawn(count, teams, nullptr); }

void InGameBotsManager::SpawnBots(int32_t count, const std::vector<int32_t>& teams,
                                  const std::vector<std::string>& fixedPool) {
    Spawn(count, teams, &fixedPool);
}

// Shared body of both SpawnBots overloads. A null fixedPool means that characters and skins follow
// the battle count; a given pool supplies the characters and leaves skins off.
void InGameBotsManager::Spawn(int32_t count, const std::vector<int32_t>& teams, const std::vector<std::string>* fixedPool) {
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
    const int32_t skinChance =
        !fixedPool && links.skinChanceFor ? links.skinChanceFor(battles, percentOfMaxSkins) : 0;
    int32_t skinsLeft = 0;
    if (skinChance > 0 && percentOfMaxSkins > 0) {
        // Caps how many bots may wear a skin, with at least one allowed: 30 percent of 5 bots is
        // 1.5 and gives 1, while 10 percent is 0.5 and is raised from 0 to 1.
        skinsLeft = std::max(1, static_cast<int32_t>(std::floor(percentOfMaxSkins / 100.0 * count)));
    }
    const std::vector<std::string> characters =
        fixedPool ? ChooseCharacters(count, *fixedPool) : ChooseCharacters(count, battles);
    // ChooseCharacters returns either count entries or none, so this catches an empty pool before
    // the loop indexes the list.
    if (characters.size() < static_cast<size_t>(count)) {
        Engine::Debug::LogError(std::string(kTag) + "no bot characters: no bots created", this);
        return;
    }
    auto& random = Core::RandomSource::Shared();
    // The nickname table is constant, so a copy is shuffled. Walking that copy in order gives the
    // first 72 bots different names.
    std::vector<std::string> names(BotNicknames.begin(), BotNicknames.end());
    const double draw = static_cast<double>(random.Next(1 << 24)) / double(1 << 24);
    Core::QuilTools::Shuffle(names, static_cast<int32_t>(std::floor(draw * 10000)));
    for (int32_t i = 0; i < count; ++i) {
        const std::string& character = characters[static_cast<size_t>(i)];
        std::string skin;
        // Once the cap is used up, no further draw is made. A bot whose character has no skins
        // does not use up a place, so a later bot can still have it.
        if (skinsLeft >= 1 && random.Range(0, 101) <= skinChance) {
            const auto skins = links.skinsOf ? links.skinsOf(character) : std::vector<std::string>{};
            if (!skins.empty()) {
                skin = skins[static_cast<size_t>(random.Range(0, static_cast<int32_t>(skins.size())))];
                --skinsLeft;
            }
        }
        // Beyond the table the index stays at 71, so further bots share the last shuffled name.
        const auto& name = names[static_cast<size_t>(std::clamp<int32_t>(i, 0, kNicknameCount - 1))];
        // The values go out by position, not by name, so their order and types must match what
        // reads them on the created object: flag, id, team, nickname, character, skin. An empty
        // skin means none was picked.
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
