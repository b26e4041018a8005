#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../match/player/entity/PlayerServiceFakes.h"
#include "match/scene/IGemsGrabMode.h"
#include "match/scene/IMatchModeState.h"
#include "abilities/IBotAbilities.h"
#include "matchbase/IMobThreats.h"
#include "matchbase/ISceneTraps.h"

// Fakes of what the bot brains ask of the match, bound with Testing::BindFake: each answers what
// the test sets and passes the rest on to the binding it replaced (or the neutral answers).
namespace Testing {

// The mode's teams and its match controller as the test chooses.
struct ModeStateFrom : Quillory::Match::IMatchModeState {
    std::shared_ptr<IMatchModeState> bound;
    std::optional<bool> controllerExists;
    std::optional<bool> teamMatch;
    std::function<bool()> matchRunning;
    std::optional<std::map<int32_t, std::vector<std::string>>> teams;
    bool MatchControllerExists() override {
        return controllerExists ? *controllerExists : bound->MatchControllerExists();
    }
    bool MatchRunning() override { return matchRunning ? matchRunning() : bound->MatchRunning(); }
    bool IsTeamMatch() override { return teamMatch ? *teamMatch : bound->IsTeamMatch(); }
    std::map<int32_t, std::vector<std::string>> PlayersByTeam() override {
        return teams ? *teams : bound->PlayersByTeam();
    }
};

// The dealers the test calls scene traps; the doors stay the scene's.
struct SceneTrapsFrom : Quillory::Match::ISceneTraps {
    std::shared_ptr<ISceneTraps> bound;
    std::function<bool(CombatConstructionSystem::IDamageDealer*)> isSceneTrap;
    bool IsSceneTrap(CombatConstructionSystem::IDamageDealer* dealer) override {
        return isSceneTrap ? isSceneTrap(dealer) : bound->IsSceneTrap(dealer);
    }
    std::vector<std::pair<glm::vec3, glm::vec3>> Doors() override { return bound->Doors(); }
};

// The living mobs the test stands on spawn points; threats are judged by the bound answers.
struct MobThreatsFrom : Quillory::Match::IMobThreats {
    std::shared_ptr<IMobThreats> bound;
    std::function<int32_t(Engine::Component*)> livingMobAt;
    int32_t MobAttackType(Quillory::Match::ITargetable* threat) override { return bound->MobAttackType(threat); }
    int32_t LivingMobAttackTypeAt(Engine::Component* spawnPoint) override {
        return livingMobAt ? livingMobAt(spawnPoint) : bound->LivingMobAttackTypeAt(spawnPoint);
    }
};

// The bot's active main ability and its ability records as the test chooses; the slots stay bound.
struct BotAbilitiesFrom : Quillory::Abilities::IBotAbilities {
    std::shared_ptr<IBotAbilities> bound;
    std::function<bool(Quillory::Match::PlayerBaseEntity&)> mainAbilityActive;
    std::function<std::vector<Quillory::Abilities::AbbilityInfo>(Quillory::Match::PlayerBaseEntity&)> abilityInfos;
    int32_t AmmoSlotsBonus(Quillory::Match::PlayerBaseEntity& p) override { return bound->AmmoSlotsBonus(p); }
    bool MainAbilityActive(Quillory::Match::PlayerBaseEntity& p) override {
        return mainAbilityActive ? mainAbilityActive(p) : bound->MainAbilityActive(p);
    }
    std::vector<Quillory::Abilities::AbbilityInfo> AbilityInfos(Quillory::Match::PlayerBaseEntity& p) override {
        return abilityInfos ? abilityInfos(p) : bound->AbilityInfos(p);
    }
};

// The gem-grab mode's respawns and ability points as the test chooses; the sides stay the bound ones.
struct GemsGrabModeFrom : Quillory::Match::IGemsGrabMode {
    std::shared_ptr<IGemsGrabMode> bound;
    std::function<void(Quillory::Match::PlayerBaseEntity&)> requestRespawn;
    std::function<int32_t(Quillory::Match::PlayerBaseEntity&)> abilityPoints;
    void RequestRespawn(Quillory::Match::PlayerBaseEntity& p) override {
        requestRespawn ? requestRespawn(p) : bound->RequestRespawn(p);
    }
    int32_t AbilityPoints(Quillory::Match::PlayerBaseEntity& p) override {
        return abilityPoints ? abilityPoints(p) : bound->AbilityPoints(p);
    }
    bool EnemyTeam(Quillory::Match::PlayerBaseEntity& p) override { return bound->EnemyTeam(p); }
};

}  // namespace Testing
