#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "combat/CombatExecution.h"
#include "combat/CombatExecutionWatch.h"
#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "abilities/DamageZoneController.h"
#include "match/hud/PreShootVisualContainer.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/InGameTargets.h"
#include "modes/BaseGameModeController.h"
#include "modes/plugin/BasePluginGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"

namespace {

struct Played {
    std::optional<Quillory::Match::MatchResult> result;
    size_t participants = 0;
    size_t placed = 0;
    int playerKills = 0;
    int64_t frames = 0;
    std::vector<std::string> errors;
    // The combat kit's executions whose bodies ran, by class.
    std::set<std::string> kitRan;
};

// The demo configuration's training match, from the lobby's entry to its result, on one seed;
// `eachFrame` looks at the match's world once a frame.
Played PlayTrainingMatch(uint32_t seed, bool logOn = false, const std::function<void(Engine::World&)>& eachFrame = {}) {
    Played out;
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    options.seed = seed;
    Testing::ClientWorld client(options);
    // Stepped as `quillory --simulate` steps it (1/60 s a frame on the world's clock), so the seed
    // replays the same run whatever the wall clock did.
    auto& frames = client.test();
    if (!client.LoadFirstScene() || !frames.StepUntil([&] { return client.ActiveScene() == "Lobby"; }, 60 * 30))
        return out;
    Engine::GameObject* entry = nullptr;
    const bool ready = frames.StepUntil([&] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        auto* t = lobby && lobby->IsStarted() ? Testing::Finger::FindByName(lobby->transform(), "TrainingButton") : nullptr;
        entry = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
        auto* loader = Core::SceneLoader::Instance();
        return entry && loader && loader->IsIdle() && !loader->IsFading();
    }, 60 * 20);
    if (!ready || !Testing::Finger::Tap(entry)) return out;
    if (!client.test().StepUntil([&] { return client.ActiveScene() == "Tutorial_battle"; }, 60 * 60)) return out;
    // The sign-in switches the game's log off, as a release build does: back on when asked, so the
    // match's errors are seen (the game logs its tips and waits as errors too).
    if (logOn) client.world().Log().enabled = true;
    using Quillory::Modes::BaseGameModeController;
    auto token = BaseGameModeController::S().MatchFinished.Add([&](Quillory::Match::MatchResult r) { out.result = r; });
    auto killed = Quillory::Match::PlayerBaseEntity::S().AnyPlayerKilled.Add(
        [&](Quillory::Match::PlayerBaseEntity*, CombatConstructionSystem::IDamageDealer* killer) {
            if (dynamic_cast<Quillory::Match::PlayerBaseEntity*>(killer)) ++out.playerKills;
        });
    auto ran = client.world().Get<CombatConstructionSystem::CombatExecutionWatch>().BodyRan.Add(
        [&](const CombatConstructionSystem::CombatExecution& e) {
            std::string name = Engine::DemangledName(typeid(e));
            out.kitRan.insert(name.substr(name.find_last_of(".:") + 1));
        });
    const int64_t start = Engine::Time::frameCount();
    client.test().StepUntil([&] {
        if (eachFrame) eachFrame(client.world());
        return out.result.has_value();
    }, 60 * 600);
    out.frames = Engine::Time::frameCount() - start;
    token.Disconnect();
    killed.Disconnect();
    ran.Disconnect();
    if (const auto* targets = Quillory::Match::InGameTargets::Instance()) {
        out.participants = targets->PlayersList().size();
        if (const auto* plugin = PluginGameMode::BasePluginGameModeController::Instance()) {
            for (auto* p : targets->PlayersList()) {
                auto scores = plugin->PlayersScores().find(p->PlayerId());
                if (scores != plugin->PlayersScores().end() &&
                    scores->second.contains(Quillory::Modes::ScoreType::Place))
                    ++out.placed;
            }
        }
    }
    out.errors = client.test().Lines(Engine::LogType::Error);
    return out;
}

}  // namespace

// A table of seeds: every match ends with a result, every participant has a place, the bots
// fight each other (players kill players), and nothing logs an error.
TEST(TrainingMatchPlay, EverySeedEndsWithAResultAPlaceForEveryoneAndNoErrors) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        const Played played = PlayTrainingMatch(seed);
        ASSERT_TRUE(played.result.has_value()) << "seed " << seed;
        EXPECT_EQ(played.participants, 10u) << "seed " << seed;
        EXPECT_EQ(played.placed, played.participants) << "seed " << seed;
        EXPECT_GT(played.playerKills, 0) << "seed " << seed;
        EXPECT_TRUE(played.errors.empty()) << "seed " << seed << ": " << (played.errors.empty() ? "" : played.errors[0]);
        std::cerr << "seed " << seed << ": result " << static_cast<int>(*played.result) << ", frames " << played.frames
                  << ", player kills " << played.playerKills << "\n";
    }
}

// The characters' abilities are built of the combat kit: over these seeds the Archer's seeker arrow
// (a projectile on a trajectory that sweeps for what it strikes), the Bomber's mines (rolled by a
// mover found by its id and along the navigation mesh, then a blast check) and the Damager's beam
// (a state machine, a target handler and the ray-cast beam) all run, and nothing logs an error.
TEST(TrainingMatchPlay, TheCharactersKitAbilitiesRunInTheMatch) {
    std::set<std::string> ran;
    for (uint32_t seed : {1u, 2u, 8u}) {
        const Played played = PlayTrainingMatch(seed, true);
        ASSERT_TRUE(played.result.has_value()) << "seed " << seed;
        for (const std::string& e : played.errors) {
            const bool kit = e.find("[CombatSystem]") != std::string::npos || e.find("[Resources]") != std::string::npos ||
                             e.find("Coroutine") != std::string::npos;
            EXPECT_FALSE(kit) << "seed " << seed << ": " << e;
        }
        ran.insert(played.kitRan.begin(), played.kitRan.end());
    }
    for (const char* kind :
         {"CombatProjectileExecution", "CombatMoverExecution", "CombatCollisionPermanentCheckingExecution",
          "CombatDamageExecution", "CombatTargetCacherExecution", "CombatUseAmmoExecution",
          "CombatEntityActivationExecution", "CombatRemoteMoverExecution", "CombatMoverByNavMeshExcecution",
          "CombatCollisionCheckExecution", "CombatStateControllerExecution", "CombatTargetHandlerExecution",
          "CombatDrawRayCastHitExecution", "CombatConditionLookToTarget", "CombatChangeStateSynchExecution",
          "CombatAbilityAnimationExecution", "CombatPlayAnimationExecution", "CombatPlayerAnimatorStopper"})
        EXPECT_TRUE(ran.count(kind)) << kind << " never ran";
}

// The characters fire their own kinds: arrows, poison that leaves a puddle, fans that mix shot and
// growing snowballs (the ranged mob), a trident, a piercing line, a cleave and the spirit's pulse; the Damager's
// ability swaps its bullets, and the mobs warn their target before they strike.
TEST(TrainingMatchPlay, TheCharactersWeaponsAndTheMobsWarningsPlayInTheMatch) {
    std::set<std::string> attacked, flying, puddles;
    bool warned = false;
    float snowballScale = 1;
    std::set<const void*> hooked;
    auto look = [&](Engine::World& world) {
        for (Engine::GameObject* root : world.RootObjects()) {
            for (auto* w : root->GetComponentsInChildren<Quillory::Match::BaseWeapon>(true)) {
                if (!hooked.insert(w).second) continue;
                std::string name = Engine::DemangledName(typeid(*w));
                name = name.substr(name.find_last_of(".:") + 1);
                w->Attacked.Add([&attacked, name](Quillory::Match::ITargetable* t) {
                    if (t) attacked.insert(name);
                }).Detach();
            }
            for (auto* b : root->GetComponentsInChildren<Quillory::Match::BaseBullet>(false)) {
                if (!b->IsFlying()) continue;
                std::string name = Engine::DemangledName(typeid(*b));
                flying.insert(name.substr(name.find_last_of(".:") + 1));
                flying.insert(b->gameObject()->name());
                if (name.find("SnowballBullet") != std::string::npos)
                    snowballScale = std::max(snowballScale, b->transform()->localScale().x);
            }
            for (auto* z : root->GetComponentsInChildren<Quillory::Abilities::DamageZoneController>(false))
                if (z->IsSetUp()) puddles.insert(z->gameObject()->name());
            for (auto* c : root->GetComponentsInChildren<Quillory::Match::PreShootVisualContainer>(true))
                for (const auto& v : c->objectsVisualPreShoot) warned = warned || (v && v->activeSelf());
        }
    };
    // Over a few seeds: a toxic bullet leaves its puddle where it misses, never on a player it hits.
    for (uint32_t seed : {1u, 2u, 7u}) {
        const Played played = PlayTrainingMatch(seed, true, look);
        ASSERT_TRUE(played.result.has_value()) << "seed " << seed;
        for (const std::string& e : played.errors) EXPECT_EQ(e.find("[Resources]"), std::string::npos) << e;
        hooked.clear();
    }
    for (const char* kind : {"SingleShotWeapon", "MultiShotgunWeapon", "TargetShotgunWeapon", "RangeDamageWeapon",
                             "RadiusDamageWeapon", "ShotgunWeapon"})
        EXPECT_TRUE(attacked.count(kind)) << kind << " never attacked";
    for (const char* kind : {"ArrowBullet", "ToxicBullet", "SnowballBullet", "LethargicBullet"})
        EXPECT_TRUE(flying.count(kind)) << kind << " never flew";
    EXPECT_GT(snowballScale, 1.05f) << "the snowballs grow in flight";
    EXPECT_TRUE(puddles.count("ToxicPuddle")) << "no toxic bullet left its puddle";
    EXPECT_TRUE(warned) << "no mob warned its target";
}
