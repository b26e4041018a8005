/*
 * Answers a bot's tactical questions, such as whether to engage, switch target, dodge or keep
 * chasing, by comparing health and damage and falling back on a level-based chance when the
 * numbers do not decide. Facts, Me and the single-fact readers supply those numbers, either from
 * the live objects or from the factsOf link. The protected answers are building blocks for derived
 * parameters, while the virtual methods give neutral defaults. CreateChecks has to fill the
 * chances before the answers draw on them, and the level settings in force at the time of a draw
 * decide its odds.
 */
#include "bots/BotParameters.h"

#include <algorithm>

#include "bots/BaseBotAIController.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IMobThreats.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace BotAI {

using Quillory::Match::PlayerBaseEntity;
using L = BotAISettings::BaseAILevelSettings;

BotParameters::Statics& BotParameters::S() { return Engine::World::Current().Statics<BotParameters>(); }

// Links passed in win, and the gaps are filled from the shared defaults. They are copied here, so
// changing the defaults later does not reach parameters that already exist. The pickable types are
// also read just once, at this point.
BotParameters::BotParameters(BaseBotAIController* controller, Links own) : links(std::move(own)) {
    const Links& d = S().defaults;
    if (!links.now) links.now = d.now;
    if (!links.pickableTypes) links.pickableTypes = d.pickableTypes;
    if (!links.anyPickableOf) links.anyPickableOf = d.anyPickableOf;
    if (!links.factsOf) links.factsOf = d.factsOf;
    if (!links.secondaryTarget) links.secondaryTarget = d.secondaryTarget;
    if (!links.isEndRoundTimer) links.isEndRoundTimer = d.isEndRoundTimer;
    if (!links.currentGems) links.currentGems = d.currentGems;
    if (!links.myTeamGems) links.myTeamGems = d.myTeamGems;
    if (!links.enemyTeamGems) links.enemyTeamGems = d.enemyTeamGems;
    controller_ = controller;
    settings_ = BotAISettings::Shared();
    if (links.pickableTypes) PickableTypePriority = links.pickableTypes();
    SortPickableTypes();
}

void BotParameters::SortPickableTypes() {
    // The comparison is not a strict order (a type above 3 ties with every type), which the
    // library sorts do not allow: take, in list order, the first type that no remaining type
    // comes before, so every pair the comparison orders keeps that order.
    std::vector<PickableType> rest = std::move(PickableTypePriority);
    PickableTypePriority.clear();
    while (!rest.empty()) {
        auto first = std::find_if(rest.begin(), rest.end(), [&rest](PickableType candidate) {
            return std::none_of(rest.begin(), rest.end(), [candidate](PickableType other) {
                return BotAISettings::ComparePickableTypes(other, candidate) < 0;
            });
        });
        // When every remaining type has another that comes before it, no candidate qualifies;
        // taking the first one still shortens the list, so the loop ends.
        if (first == rest.end()) first = rest.begin();
        PickableTypePriority.push_back(*first);
        rest.erase(first);
    }
}

// The draw runs from 1 to 100, so 0 never passes, 100 always does and 30 passes on 30 of the 100
// values.
bool BotParameters::PercentCheck(int32_t percent) { return percent >= BotRandom::Range(1, 101); }

// The setting is looked up when the check draws, not when it is made, so a level change needs no
// new checks. The lambda holds this object's address, which is one reason the class must stay
// uncopyable.
CachedChance BotParameters::MakeCheck(int32_t L::*field) {
    return CachedChance([this, field] { return PercentCheck(LevelSettings().*field); });
}

// Kept out of the constructor: a virtual call made there would not reach a derived class's
// override.
void BotParameters::CreateChecks() {
    GoForHealthPack = MakeCheck(&L::goForHealthPack);
    GoForBonus = MakeCheck(&L::goForBonus);
    GoForImportantPickable = MakeCheck(&L::goForImportantPickable);
    FollowTarget = MakeCheck(&L::followTarget);
    FollowPlayerWithLowHp = MakeCheck(&L::followPlayerWithLowHP);
    IgnoreNewTargetOnFightWithMob = MakeCheck(&L::ignoreNewTargetOnFightWithMob);
    JoinFight = MakeCheck(&L::joinFight);
    PreferOtherBotsToFight = MakeCheck(&L::preferOtherBotsToFight);
    RetreatIfLessHp = MakeCheck(&L::retreetIfLessHp);
    DodgeInFight = MakeCheck(&L::dodjeInFight);
    StrafeAfterShoot = MakeCheck(&L::strafeAfterShoot);
    WantUseUltimate = MakeCheck(&L::whantUseUltimate);
    WantUseUltimateOnRealPlayer = MakeCheck(&L::whantUseUltimateOnRealPlayer);
    NeedSideToSideRunning = MakeCheck(&L::needSideToSideRunning);
    GoToOppositeDirection = MakeCheck(&L::goToOppositeDirection);
    RandomGoalPosition = MakeCheck(&L::randomGoalPosition);
    DodgeOnShotAtMe = MakeCheck(&L::dodjeOnShootedAtMe);
    DodgeOnMobShotAtMe = MakeCheck(&L::dodjeOnMobShootedAtMe);
    StayAtGrass = MakeCheck(&L::stayAtGrass);
    StupidUseUltimate = MakeCheck(&L::stupidUseUltimate);
}

void BotParameters::SetLevel(int32_t level) {
    // The level starts at 0, so asking for level 0 on a fresh object changes nothing and the class
    // defaults stay in force.
    if (level == level_) return;
    level_ = level;
    // In other modes only the number is stored here; a derived class supplies the matching
    // settings through SetLevelSettings.
    if (Mode() == GameMode::FirstStepsTutorial) levelSettings_ = &settings_->BattleRoyaleLevel(level);
}

// Keeps the pointer without copying or owning it, so the settings must outlive this object. Null
// brings back the class defaults.
void BotParameters::SetLevelSettings(int32_t level, const LevelSettingsType* settings) {
    level_ = level;
    levelSettings_ = settings;
}

const BotParameters::LevelSettingsType& BotParameters::LevelSettings() const {
    return levelSettings_ ? *levelSettings_ : defaultLevel_;
}

BaseBotAIController* BotParameters::Controller() const { return controller_.Get(); }

BotParameters::GameMode BotParameters::Mode() const {
    const BaseBotAIController* c = controller_.Get();
    return c ? c->Mode() : GameMode::None;
}

float BotParameters::Now() const { return links.now ? links.now() : Engine::Time::time(); }

const BotAISettings::CommonAISettings& BotParameters::CommonSettings() {
    // The mode at the first call picks the settings for good. Calling this before the controller
    // knows its mode would fix the wrong set.
    if (!commonSettings_) commonSettings_ = &settings_->CommonSettings(Mode());
    return *commonSettings_;
}

// Neutral answers for a mode that has no such choices: no pickable is wanted, every point is in
// reach, every mob type may be fought, and delays and counts are 0. The chase time is the
// exception, drawn from the level's range.
bool BotParameters::ChoosePickableType(PickableType&) { return false; }
bool BotParameters::WantsPickable(const PickableFacts*) { return false; }
bool BotParameters::IsInReach(glm::vec3) { return true; }
bool BotParameters::CanFightMobType(int32_t) { return true; }
float BotParameters::RandomChaseTime() {
    return BotRandom::Range(LevelSettings().minChasingEnemyTimer, LevelSettings().maxChasingEnemyTimer);
}
float BotParameters::RandomDelayBeforeWalkOnSpot() { return 0; }
int32_t BotParameters::RandomPointsInPath() { return 0; }
float BotParameters::RandomTimeAtPointOfInterest() { return 0; }
bool BotParameters::IsEndRoundTimer() { return false; }
bool BotParameters::ChooseTargetPoint(int32_t&, bool) { return false; }

float BotParameters::RandomRetreatDistance() {
    return BotRandom::Range(CommonSettings().minRetreatDistance, CommonSettings().maxRetreatDistance);
}

float BotParameters::RandomDodgeDistance() {
    return BotRandom::Range(CommonSettings().minDodjeDistance, CommonSettings().maxDodjeDistance);
}

PlayerBaseEntity* BotParameters::PlayerOf(ITargetable* unit) {
    CombatConstructionSystem::IDamageable* d = unit ? unit->Damageable() : nullptr;
    PlayerBaseEntity* p = d ? d->PlayerEntity() : nullptr;
    // The damageable may name a player while the unit is a different object, so the identity is
    // checked. The player is cast to ITargetable first because, with several bases, the two
    // pointers can hold different addresses for one object.
    return p && static_cast<ITargetable*>(p) == unit ? p : nullptr;
}

// A null unit gives the defaults, with exists false and health 0. The factsOf link replaces the
// whole reading and is not told which costly facts were wanted. The wanted value is a bit mask:
// All is 3, which covers both Dps (1) and Stun (2).
BotParameters::UnitFacts BotParameters::Facts(ITargetable* unit, CostlyFacts wanted) const {
    const auto asked = [wanted](CostlyFacts fact) {
        return (static_cast<uint8_t>(wanted) & static_cast<uint8_t>(fact)) != 0;
    };
    UnitFacts f;
    if (!unit) return f;
    if (links.factsOf) return links.factsOf(unit);
    f.exists = true;
    if (auto* p = PlayerOf(unit)) {
        f.isPlayer = true;
        f.isBot = p->IsBot();
        f.health = p->CurrentHealth();
        f.maxHealth = p->MaxHealth();
        if (asked(CostlyFacts::Dps)) f.dps = p->EffectiveDps();
        if (asked(CostlyFacts::Stun)) f.stunned = p->IsStunned();
        return f;
    }
    if (auto* d = unit->Damageable()) {
        const auto params = d->Parameters();
        f.health = params.currentHealth();
        f.maxHealth = params.maxHealth();
        if (const auto* targets = Quillory::Match::InGameTargets::Instance()) {
            // A unit counts as a mob only if a registered mob shares its damageable. Something
            // else that can be damaged still reports health, but keeps isMob false and mobDamage
            // 0.
            for (auto* m : targets->Mobs()) f.isMob = f.isMob || (m && m->Damageable() == d);
        }
        const BaseBotAIController* c = controller_.Get();
        if (f.isMob && c) f.mobDamage = Engine::Services::Of(*c->world()).Get<Quillory::Match::IMobThreats>().MobDamage(unit);
    }
    return f;
}

// Unlike Facts, this calls the link even when there is no controller or entity, so a factsOf link
// must accept null.
BotParameters::UnitFacts BotParameters::Me(CostlyFacts wanted) const {
    const BaseBotAIController* c = controller_.Get();
    ITargetable* self = c ? static_cast<ITargetable*>(c->Entity()) : nullptr;
    return links.factsOf ? links.factsOf(self) : Facts(self, wanted);
}

BotParameters::ITargetable* BotParameters::TargetOf(const BaseBotAIController& controller) {
    return controller.Target();
}

// Only healing items depend on health: at a maximum of 100 they are wanted at 50 or less.
// Everything else, including no item, passes.
bool BotParameters::WantsPickableByHealth(const PickableFacts* item) const {
    if (!item || !item->healBonus) return true;
    const UnitFacts me = Me(CostlyFacts::None);
    return me.health <= me.maxHealth * 0.5f;
}

// Takes the squared distance, so a reach of 3 units is passed as 9.
bool BotParameters::IsWithinSqr(glm::vec3 point, float sqrDistance) const {
    const BaseBotAIController* c = controller_.Get();
    if (!c) return false;
    const glm::vec3 d = point - c->transform()->position();
    return glm::dot(d, d) <= sqrDistance;
}

// Skips the mob lookup and the other reads that Facts would do. This and the readers below must
// stay in step with Facts, or answers that mix the two would disagree about one unit.
float BotParameters::HealthOf(ITargetable* unit) const {
    if (!unit) return UnitFacts{}.health;
    if (links.factsOf) return links.factsOf(unit).health;
    if (auto* p = PlayerOf(unit)) return p->CurrentHealth();
    auto* d = unit->Damageable();
    return d ? d->Parameters().currentHealth() : UnitFacts{}.health;
}

bool BotParameters::IsPlayer(ITargetable* unit) const {
    if (!unit) return false;
    if (links.factsOf) return links.factsOf(unit).isPlayer;
    return PlayerOf(unit) != nullptr;
}

float BotParameters::MyDps() const {
    const BaseBotAIController* c = controller_.Get();
    PlayerBaseEntity* self = c ? c->Entity() : nullptr;
    if (links.factsOf) return links.factsOf(self).dps;
    return self ? self->EffectiveDps() : UnitFacts{}.dps;
}

float BotParameters::DpsOf(ITargetable* unit) const {
    if (!unit) return UnitFacts{}.dps;
    if (links.factsOf) return links.factsOf(unit).dps;
    PlayerBaseEntity* p = PlayerOf(unit);
    return p ? p->EffectiveDps() : UnitFacts{}.dps;
}

bool BotParameters::StunnedOf(ITargetable* unit) const {
    if (!unit) return UnitFacts{}.stunned;
    if (links.factsOf) return links.factsOf(unit).stunned;
    PlayerBaseEntity* p = PlayerOf(unit);
    return p ? p->IsStunned() : UnitFacts{}.stunned;
}

// Counts a target as finished off when one second of the bot's damage covers its health: 400
// health against 500 per second passes, 600 does not.
bool BotParameters::CanFinish(ITargetable* target) const {
    if (!target) return false;
    return HealthOf(target) <= MyDps();
}

// A missing target or one that is not a player answers true whatever its health, so this is not
// simply the opposite of CanFinish.
bool BotParameters::CannotFinishAim() const {
    const BaseBotAIController* c = controller_.Get();
    ITargetable* target = c ? c->Target() : nullptr;
    if (!target || !IsPlayer(target)) return true;
    return !(HealthOf(target) <= MyDps());
}

// The damages per second and the stuns, costly to read, are read only where an answer turns on
// them; the draws come as before.
bool BotParameters::EngageAnswer(ITargetable* player, bool battleRoyale) {
    const BaseBotAIController* c = controller_.Get();
    const UnitFacts me = Me(CostlyFacts::None);
    const UnitFacts target = Facts(c ? c->Target() : nullptr, CostlyFacts::None);
    if (target.isMob) {
        if (battleRoyale && Chance(IgnoreNewTargetOnFightWithMob)) return false;
        // The factor is 1 or 2, drawn on each call. Against a mob with 900 health and 500 damage
        // per second, a 1 lets the bot look at the player, while a 2 gives 1000 and keeps it on
        // the mob it has nearly beaten.
        const float factor = static_cast<float>(BotRandom::Range(1, 3));
        if (target.health <= factor * MyDps()) return false;
    }
    if (me.HealthRatio() <= 0.2f) return false;
    const UnitFacts p = Facts(player, CostlyFacts::None);
    // The health ratios come first so that the stun, costly to read, is looked up only when the
    // bot is the weaker one.
    if (me.HealthRatio() >= p.HealthRatio() || StunnedOf(player)) return true;
    if (p.health <= MyDps()) return true;
    return Chance(JoinFight);
}

bool BotParameters::SwitchTargetAnswer(ITargetable* player, bool battleRoyale) {
    const BaseBotAIController* c = controller_.Get();
    ITargetable* secondary = links.secondaryTarget ? links.secondaryTarget() : c ? c->SecondaryTarget() : nullptr;
    // The player already held as secondary target is judged by the engage rules. The null test
    // keeps a missing player from matching a missing secondary.
    if (player && player == secondary) return EngageAnswer(player, battleRoyale);
    const UnitFacts me = Me(CostlyFacts::None);
    const UnitFacts target = Facts(c ? c->Target() : nullptr, CostlyFacts::None);
    if (target.isMob) {
        const float factor = static_cast<float>(BotRandom::Range(1, 3));
        if (target.health <= factor * MyDps()) return false;
    }
    const UnitFacts p = Facts(player, CostlyFacts::None);
    const UnitFacts sec = Facts(secondary, CostlyFacts::None);
    // With a player as secondary, the newcomer must be weaker in proportion: 30% beats 50%. A
    // secondary at zero health gives way to anyone, and a stunned one is never given up.
    if (sec.isPlayer) return (sec.HealthRatio() == 0.0f || p.HealthRatio() < sec.HealthRatio()) && !StunnedOf(secondary);
    if (p.HealthRatio() <= me.HealthRatio() || StunnedOf(player)) return true;
    // Declines when two seconds of the player's damage would use up the bot's health: 900 health
    // against 500 per second is a no.
    if (me.health <= 2.0f * DpsOf(player)) return false;
    return Chance(JoinFight);
}

// Shots from players depend on the chance alone. For mobs, health decides first: above 90% the
// shot is ignored, at or below the controller's threshold the bot always dodges, and the chance
// covers the range between.
bool BotParameters::DodgeShotAnswer(bool byMob) {
    if (!byMob) return Chance(DodgeOnShotAtMe);
    const UnitFacts me = Me(CostlyFacts::None);
    if (me.health > 0.9f * me.maxHealth) return false;
    const BaseBotAIController* c = controller_.Get();
    if (c && me.health <= c->LowHealthThreshold()) return true;
    return Chance(DodgeOnMobShotAtMe);
}

bool BotParameters::KeepChasingAnswer(ITargetable* enemy, float myHealth, float enemyHealth, bool battleRoyale) {
    const UnitFacts me = Me(CostlyFacts::Dps);
    const UnitFacts e = Facts(enemy, CostlyFacts::Dps);
    // An enemy that one second of damage would finish is chased, except that in battle royale a
    // human player is followed only by chance.
    if (enemyHealth <= me.dps) {
        if (!enemy) return true;
        if (e.isPlayer && !e.isBot) return battleRoyale ? Chance(FollowPlayerWithLowHp) : true;
        return true;
    }
    if (!enemy) return false;
    // If the kill is not close, the bot goes on only while it can outlast one hit from a mob or
    // one second of a player's damage.
    if (e.isMob) return myHealth > e.mobDamage;
    if (e.isPlayer) return myHealth > e.dps;
    return false;
}

// A mob that two seconds of damage would beat is accepted even at low health; a tougher one needs
// the bot at 40% or more.
bool BotParameters::CanFightMobAnswer(ITargetable* mob) const {
    const UnitFacts me = Me(CostlyFacts::Dps);
    if (Facts(mob, CostlyFacts::None).health <= 2.0f * me.dps) return true;
    return me.HealthRatio() >= 0.4f;
}

int32_t BotParameters::SideGems(bool enemyTeam, bool own) const {
    // own: the bot's side; otherwise the other side.
    const bool mine = enemyTeam != own;
    const auto& link = mine ? links.myTeamGems : links.enemyTeamGems;
    return link ? link() : 0;
}

}  // namespace BotAI
