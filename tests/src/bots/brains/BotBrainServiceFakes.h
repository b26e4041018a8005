#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../match/player/entity/PlayerServiceFakes.h"
#include "match/scene/IMatchModeState.h"
#include "matchbase/IMobThreats.h"
#include "matchbase/ISceneTraps.h"

// Fakes of what the bot brains ask of the match, bound with Testing::BindFake: each answers what
// the test sets and passes the rest on to the binding it replaced (or the neutral answers).
namespace Testing {

// The mode's teams and its match controller as the test chooses.
struct ModeStateFrom : Quillory::Match::IMatchModeState {
    std::shared_ptr<IMatchModeState> bound;
    std::optional<bool> controllerExists;
    std::optional<std::map<int32_t, std::vector<std::string>>> teams;
    bool MatchControllerExists() override {
        return controllerExists ? *controllerExists : bound->MatchControllerExists();
    }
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

}  // namespace Testing
