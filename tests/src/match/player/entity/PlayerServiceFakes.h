/*
 * Lets a test steer or record what a player entity asks of its services. BindFake hands a fake the
 * binding it replaces and then binds the fake in its place, so on a PlayerRig it has to follow the
 * constructor, which binds answers of its own. The returned pointer shares the fake with the
 * world: the test changes its fields between calls and reads what it recorded. Some fakes forward
 * the rest of their interface through `bound`, while others answer or record without forwarding.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/player/entity/ILocalPlayerSource.h"
#include "match/player/entity/IPlayerAbilities.h"
#include "match/player/entity/IPlayerBalance.h"
#include "match/player/entity/IPlayerBuffs.h"
#include "match/player/entity/IPlayerDeathRecords.h"
#include "matchbase/IGemThrower.h"
#include "match/player/entity/IPlayerRules.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

// Fakes of the player entity's services. Each replaces the world's binding of its interface and
// passes what the test does not set on to the binding it replaced (or the neutral answers).
namespace Testing {

// Name the interface explicitly, as in BindFake<IPlayerRules, FixedMode>(world). Binding a second
// fake of the same interface wraps the first, which then gets whatever the second forwards.
template <class I, class Fake>
std::shared_ptr<Fake> BindFake(Engine::World& world, std::shared_ptr<Fake> fake = std::make_shared<Fake>()) {
    auto& services = Engine::Services::Of(world);
    // Must be read before Bind: afterwards it would be the fake itself, and each forwarded call
    // would recurse without end.
    fake->bound = services.Shared<I>();
    // Gives `bound` a default-constructed interface when nothing was bound, so the fakes can
    // forward without a null check.
    if (!fake->bound) fake->bound = std::make_shared<I>();
    services.Bind<I>(fake);
    return fake;
}

// The balance rows the test gives.
struct BalanceFrom : Quillory::Match::IPlayerBalance {
    std::shared_ptr<IPlayerBalance> bound;
    // Once set, it answers for every character and level; an empty result is returned as it is and
    // does not fall back to the bound balance.
    std::function<std::optional<Quillory::CatStatsRow>(const std::string& character, int32_t level)> row;
    std::optional<Quillory::CatStatsRow> StatsRow(const std::string& character, int32_t level) override {
        return row ? row(character, level) : bound->StatsRow(character, level);
    }
};

// A fixed mode.
struct FixedMode : Quillory::Match::IPlayerRules {
    std::shared_ptr<IPlayerRules> bound;
    // Never forwarded: even the default None hides the mode of the replaced binding.
    Quillory::Match::GameMode mode = Quillory::Match::GameMode::None;
    Quillory::Match::GameMode CurrentMode() override { return mode; }
    Engine::Event<>* MatchStartedEvent() override { return bound->MatchStartedEvent(); }
    void SpectatorKillOnStart() override { bound->SpectatorKillOnStart(); }
};

// Multipliers the test chooses; receivers stay with the bound buffs.
struct ChosenBuffs : Quillory::Match::IPlayerBuffs {
    std::shared_ptr<IPlayerBuffs> bound;
    // Once set, it is asked for every buff type, so it should return 1 for the types a test leaves
    // alone.
    std::function<float(const std::string& receiverId, Quillory::Match::BuffType type)> multiplier;
    float BuffMultiplier(const std::string& id, Quillory::Match::BuffType type) override {
        return multiplier ? multiplier(id, type) : bound->BuffMultiplier(id, type);
    }
    void RegisterBuffReceiver(Quillory::Abilities::IBuffReceiver& r) override { bound->RegisterBuffReceiver(r); }
    void RemoveBuffReceiver(const std::string& id) override { bound->RemoveBuffReceiver(id); }
    void DropBuffsAtDeath(const std::string& id) override { bound->DropBuffsAtDeath(id); }
};

// Bots' abilities and an ability's bullet pool the test chooses.
struct ChosenAbilities : Quillory::Match::IPlayerAbilities {
    std::shared_ptr<IPlayerAbilities> bound;
    // Unset asks the bound service, while an empty list means a bot without abilities.
    std::optional<std::vector<int32_t>> botAbilities;
    // The optional around the pointer keeps two cases apart: unset asks the bound service, a set
    // nullptr answers that there is no pool. The pool is borrowed.
    std::optional<Core::PoolItemDealer*> bulletDealer;
    bool AbsorbHit(Quillory::Match::PlayerBaseEntity& e, float& amount) override { return bound->AbsorbHit(e, amount); }
    std::vector<int32_t> BotAbilities(const std::string& character) override {
        return botAbilities ? *botAbilities : bound->BotAbilities(character);
    }
    void InitAbilities(Quillory::Match::PlayerBaseEntity& e, const std::vector<int32_t>& ids) override {
        bound->InitAbilities(e, ids);
    }
    void DeactivateAbilities(Quillory::Match::PlayerBaseEntity& e) override { bound->DeactivateAbilities(e); }
    bool TryUseAbilityOnTarget(Quillory::Match::PlayerBaseEntity& e, Quillory::Match::ITargetable* t) override {
        return bound->TryUseAbilityOnTarget(e, t);
    }
    Core::PoolItemDealer* AbilityBulletDealer(const Quillory::Match::PlayerBaseEntity& e) override {
        return bulletDealer ? *bulletDealer : bound->AbilityBulletDealer(e);
    }
};

// The counted kills and deaths, with the death sources the test names.
struct CountedDeaths : Quillory::Match::IPlayerDeathRecords {
    std::shared_ptr<IPlayerDeathRecords> bound;
    int kills = 0;
    std::vector<Quillory::Match::DeathSource> deaths;
    // Keyed by the dealer's address, so add the entry before the death that should find it.
    std::map<const CombatConstructionSystem::IDamageDealer*, Quillory::Match::DeathSource> sources;
    // Kills and deaths stop here; the replaced binding does not hear of them.
    void CountLocalKill() override { ++kills; }
    void CountDeath(Quillory::Match::DeathSource source) override { deaths.push_back(source); }
    std::optional<Quillory::Match::DeathSource> DeathSourceOf(CombatConstructionSystem::IDamageDealer* killer) override {
        // A plain find, as operator[] would add a default source for an unknown killer instead of
        // answering with none.
        const auto it = sources.find(killer);
        if (it == sources.end()) return std::nullopt;
        return it->second;
    }
};

// The thrown gems, from and to.
struct ThrownGems : Quillory::Match::IGemThrower {
    // Present because BindFake assigns it on whatever fake it gets; ThrowGem only records.
    std::shared_ptr<IGemThrower> bound;
    std::vector<std::pair<glm::vec3, glm::vec3>> thrown;
    void ThrowGem(glm::vec3 from, glm::vec3 to) override { thrown.emplace_back(from, to); }
};

// No local player yet, and the client's team.
struct FixedLocalTeam : Quillory::Match::ILocalPlayerSource {
    std::shared_ptr<ILocalPlayerSource> bound;
    // Left unset, the answer is "no team"; the bound source is not asked.
    std::optional<int32_t> team;
    // Hides the local player even where the replaced source would find one.
    Quillory::Match::PlayerBaseEntity* LocalPlayer() override { return nullptr; }
    std::optional<int32_t> LocalClientTeam() override { return team; }
};

}  // namespace Testing
