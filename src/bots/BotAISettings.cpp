/*
 * Turns the JSON tuning asset into typed settings and hands them out per game mode and bot level.
 * Shared loads the asset on first use and keeps the result in the current world's statics, where
 * Install can replace it. FromJson fills the mode objects and level lists, then BuildLevels
 * indexes the lists, and the level getters go through those indexes. Bad input is logged and the
 * class defaults stay, so callers get usable settings without checking for failure.
 */
#include "bots/BotAISettings.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace BotAI {

using Quillory::Match::GameMode;
using Quillory::Match::PickableType;

namespace {

constexpr const char* kTag = "[BotAISettings] ";

// Leaves out untouched when the key is absent or the value has the wrong type, so the member
// initialisers in the header serve as the defaults. Integers count as numbers here: 5 is read as
// 5.0.
void Field(const Engine::Json& j, const char* key, float& out) {
    if (!j.is_object() || !j.contains(key)) return;
    const auto& v = j[key];
    if (v.is_number()) {
        out = v.get<float>();
    } else {
        Engine::Debug::LogError(std::string(kTag) + "\"" + key + "\" is not a number; default kept");
    }
}

void Field(const Engine::Json& j, const char* key, int32_t& out) {
    if (!j.is_object() || !j.contains(key)) return;
    const auto& v = j[key];
    // Stricter than the float overload: a value such as 2.5 is refused and logged, not truncated
    // to 2.
    if (v.is_number_integer()) {
        out = v.get<int32_t>();
    } else {
        Engine::Debug::LogError(std::string(kTag) + "\"" + key + "\" is not an integer; default kept");
    }
}

template <class T>
void ReadList(const Engine::Json& doc, const char* key, std::vector<T>& out) {
    // Clearing comes first, so an absent key or a value that isn't an array gives an empty list,
    // and reading twice doesn't append.
    out.clear();
    if (!doc.contains(key)) return;
    const auto& list = doc[key];
    if (!list.is_array()) {
        Engine::Debug::LogError(std::string(kTag) + "\"" + key + "\" is not a list");
        return;
    }
    for (const auto& entry : list) {
        // A fresh element starts from the class defaults, so a level doesn't inherit fields from
        // the entry before it.
        T level;
        if (entry.is_object()) {
            level.Read(entry);
        } else {
            Engine::Debug::LogError(std::string(kTag) + "a level of \"" + key + "\" is not an object; defaults used");
        }
        // A malformed entry is still pushed, because position decides the level: in a list of
        // object, number, object, the last one must remain level 3.
        out.push_back(level);
    }
}

template <class T>
void ReadObject(const Engine::Json& doc, const char* key, T& out) {
    // A value that isn't an object is caught by the check in Field, which leaves the members as
    // they are.
    if (doc.contains(key)) out.Read(doc[key]);
}

template <class T>
void Index(const std::vector<T>& list, std::map<int32_t, size_t>& table) {
    table.clear();
    // Levels count from 1 and indices from 0, so three entries give 1 to 0, 2 to 1 and 3 to 2.
    for (size_t i = 0; i < list.size(); ++i) table.emplace(static_cast<int32_t>(i + 1), i);
}

// An unknown level falls back to level 1, not to the nearest one: with three entries, level 5
// returns list[0]. The table must have been built from the list's present contents, since the
// index isn't checked against its size. The result refers into the list or to the fallback, so it
// lasts only while those do.
template <class T>
const T& Lookup(const std::vector<T>& list, const std::map<int32_t, size_t>& table, int32_t level,
                const T& fallback) {
    auto it = table.find(level);
    if (it == table.end()) it = table.find(1);
    return it == table.end() ? fallback : list[it->second];
}

}  // namespace

void BotAISettings::CommonAISettings::Read(const Engine::Json& j) {
    Field(j, "dodgingTime", dodgingTime);
    Field(j, "minRetreatDistance", minRetreatDistance);
    Field(j, "maxRetreatDistance", maxRetreatDistance);
    Field(j, "maxMoveDistance", maxMoveDistance);
    Field(j, "minDodjeDistance", minDodjeDistance);
    Field(j, "maxDodjeDistance", maxDodjeDistance);
    Field(j, "maxSqrDistanceToDodjeOnPreshoot", maxSqrDistanceToDodjeOnPreshoot);
}

void BotAISettings::GemsGrabAISettings::Read(const Engine::Json& j) {
    // The common fields sit in the same flat JSON object as the mode's own, so both reads take j.
    CommonAISettings::Read(j);
    Field(j, "minDelayAfterRespawn", minDelayAfterRespawn);
    Field(j, "maxDelayAfterRespawn", maxDelayAfterRespawn);
    Field(j, "minDelayBeforeRespawn", minDelayBeforeRespawn);
    Field(j, "maxDelayBeforeRespawn", maxDelayBeforeRespawn);
    Field(j, "minDelayBeforeWalkOnSpot", minDelayBeforeWalkOnSpot);
    Field(j, "maxDelayBeforeWalkOnSpot", maxDelayBeforeWalkOnSpot);
    Field(j, "minPointsInPath", minPointsInPath);
    Field(j, "maxPointsInPath", maxPointsInPath);
    Field(j, "minTimeAtPointOfInterest", minTimeAtPointOfInterest);
    Field(j, "maxTimeAtPointOfInterest", maxTimeAtPointOfInterest);
}

void BotAISettings::BattleRoyaleAISettings::Read(const Engine::Json& j) {
    CommonAISettings::Read(j);
    Field(j, "minDelayForExitSkirmish", minDelayForExitSkirmish);
    Field(j, "maxDelayForExitSkirmish", maxDelayForExitSkirmish);
}

void BotAISettings::TutorialBotAISettings::Read(const Engine::Json& j) {
    CommonAISettings::Read(j);
    Field(j, "minSqrDistanceToReactZone", minSqrDistanceToReactZone);
    Field(j, "maxSqrDistanceToReactZone", maxSqrDistanceToReactZone);
    // The gem thresholds are floats in this struct, so fractional values are accepted.
    Field(j, "minGemsToFightWithBigMob", minGemsToFightWithBigMob);
    Field(j, "maxGemsToFightWithBigMob", maxGemsToFightWithBigMob);
    Field(j, "minDelayForExitSkirmish", minDelayForExitSkirmish);
    Field(j, "maxDelayForExitSkirmish", maxDelayForExitSkirmish);
}

void BotAISettings::BaseAILevelSettings::Read(const Engine::Json& j) {
    Field(j, "minChasingEnemyTimer", minChasingEnemyTimer);
    Field(j, "maxChasingEnemyTimer", maxChasingEnemyTimer);
    Field(j, "healthPackSqrDistanceToGo", healthPackSqrDistanceToGo);
    // From here on the members are int32_t and use the strict overload: 0.5 in the asset is logged
    // and the field stays 0.
    Field(j, "goForBonus", goForBonus);
    Field(j, "goForImportantPickable", goForImportantPickable);
    Field(j, "goForHealthPack", goForHealthPack);
    Field(j, "followTarget", followTarget);
    Field(j, "followPlayerWithLowHP", followPlayerWithLowHP);
    Field(j, "ignoreNewTargetOnFightWithMob", ignoreNewTargetOnFightWithMob);
    Field(j, "joinFight", joinFight);
    Field(j, "preferOtherBotsToFight", preferOtherBotsToFight);
    Field(j, "retreetIfLessHp", retreetIfLessHp);
    Field(j, "dodjeInFight", dodjeInFight);
    Field(j, "strafeAfterShoot", strafeAfterShoot);
    Field(j, "needSideToSideRunning", needSideToSideRunning);
    Field(j, "goToOppositeDirection", goToOppositeDirection);
    Field(j, "dodjeOnShootedAtMe", dodjeOnShootedAtMe);
    Field(j, "dodjeOnMobShootedAtMe", dodjeOnMobShootedAtMe);
    Field(j, "randomGoalPosition", randomGoalPosition);
    Field(j, "whantUseUltimate", whantUseUltimate);
    Field(j, "whantUseUltimateOnRealPlayer", whantUseUltimateOnRealPlayer);
    Field(j, "stayAtGrass", stayAtGrass);
    Field(j, "stupidUseUltimate", stupidUseUltimate);
}

void BotAISettings::BattleRoyaleAILevelSettings::Read(const Engine::Json& j) {
    BaseAILevelSettings::Read(j);
    Field(j, "minSqrDistanceToReactZone", minSqrDistanceToReactZone);
    Field(j, "maxSqrDistanceToReactZone", maxSqrDistanceToReactZone);
    Field(j, "multiplyForCheckLowHPPlayerOnUseUltimate", multiplyForCheckLowHPPlayerOnUseUltimate);
}

void BotAISettings::GemsGrabAILevelSettings::Read(const Engine::Json& j) {
    BaseAILevelSettings::Read(j);
    Field(j, "goToControlPoint", goToControlPoint);
    Field(j, "goToAttackPoint", goToAttackPoint);
    Field(j, "useNotUltimateAbility", useNotUltimateAbility);
}

std::shared_ptr<BotAISettings> BotAISettings::FromJson(const Engine::Json& doc) {
    auto s = std::make_shared<BotAISettings>();
    if (!doc.is_object()) {
        Engine::Debug::LogError(std::string(kTag) + "the asset is not an object; defaults used");
        // Leaving before BuildLevels is harmless: lists and tables are both empty, so each level
        // lookup ends at its class defaults.
        return s;
    }
    ReadObject(doc, "gemsGrabSettings", s->gemsGrabSettings);
    ReadObject(doc, "battleRoyaleSettings", s->battleRoyaleSettings);
    ReadObject(doc, "firstTutorialSettings", s->firstTutorialSettings);
    ReadList(doc, "ggFieldsAiLevelChances", s->ggFieldsAiLevelChances);
    ReadList(doc, "brFieldsAiLevelChances", s->brFieldsAiLevelChances);
    ReadList(doc, "tutorialFIeldsAiLevelChances", s->tutorialFIeldsAiLevelChances);
    // Has to follow the three ReadList calls, as the tables store positions in the finished lists.
    s->BuildLevels();
    return s;
}

// Call it again after changing the public lists by hand; Index clears each table first, so
// repeated calls don't leave old levels behind.
void BotAISettings::BuildLevels() {
    Index(ggFieldsAiLevelChances, gemsGrabAiLevelChances_);
    Index(brFieldsAiLevelChances, brAiLevelChances_);
    Index(tutorialFIeldsAiLevelChances, tutorialAiLevelChances_);
    // Index gives any non-empty list a level 1, so testing for empty lists is enough.
    if (brFieldsAiLevelChances.empty() || ggFieldsAiLevelChances.empty() || tutorialFIeldsAiLevelChances.empty()) {
        Engine::Debug::LogWarning(std::string(kTag) + "a level table has no level 1; its bots use the defaults");
    }
}

// Affects the current world only. Installing null empties the slot, and the next Shared call loads
// the asset again.
void BotAISettings::Install(std::shared_ptr<BotAISettings> settings) {
    Engine::World::Current().Statics<BotAISettings>().instance = std::move(settings);
}

// The reference doesn't keep the settings alive; code that holds on to them across an Install
// needs Shared.
BotAISettings& BotAISettings::Instance() { return *Shared(); }

std::shared_ptr<BotAISettings> BotAISettings::Shared() {
    auto& s = Engine::World::Current().Statics<BotAISettings>();
    if (!s.instance) {
        auto& resources = Engine::Resources::Current();
        // An absent resource and a load that yields null both end in the defaults branch below.
        std::shared_ptr<const Engine::Json> doc = resources.Exists(kResourcePath) ? resources.LoadJson(kResourcePath) : nullptr;
        if (doc) {
            s.instance = FromJson(*doc);
        } else {
            Engine::Debug::LogError(std::string(kTag) + "can't load \"" + kResourcePath + "\"; defaults used");
            // The default object is stored like a loaded one, so later calls neither retry the
            // load nor repeat the error.
            s.instance = std::make_shared<BotAISettings>();
            s.instance->BuildLevels();
        }
    }
    return s.instance;
}

// Both battle royale modes share one object, and a mode without its own case gets the gem grab
// numbers. The reference is to a member, so it lives as long as these settings.
const BotAISettings::CommonAISettings& BotAISettings::CommonSettings(GameMode mode) const {
    switch (mode) {
        case GameMode::BattleRoyale:
        case GameMode::BattleRoyaleTraining:
            return battleRoyaleSettings;
        case GameMode::FirstStepsTutorial:
            return firstTutorialSettings;
        default:
            return gemsGrabSettings;
    }
}

const BotAISettings::BattleRoyaleAILevelSettings& BotAISettings::BattleRoyaleLevel(int32_t level) const {
    return Lookup(brFieldsAiLevelChances, brAiLevelChances_, level, defaultBattleRoyaleLevel_);
}

const BotAISettings::GemsGrabAILevelSettings& BotAISettings::GemsGrabLevel(int32_t level) const {
    return Lookup(ggFieldsAiLevelChances, gemsGrabAiLevelChances_, level, defaultGemsGrabLevel_);
}

const BotAISettings::TutorialBotAILevelSettings& BotAISettings::TutorialLevel(int32_t level) const {
    return Lookup(tutorialFIeldsAiLevelChances, tutorialAiLevelChances_, level, defaultTutorialLevel_);
}

// Works as a comparator where a negative result puts a first. Gem against HealthPack gives -1,
// HealthPack against DamagePack gives -1, DamagePack against Gem gives 1, and the two kinds of
// health pack tie at 0.
int BotAISettings::ComparePickableTypes(PickableType a, PickableType b) {
    const int av = static_cast<int>(a), bv = static_cast<int>(b);
    // Values outside 0 to 3 get no preference and compare as equal to anything.
    if (av < 0 || av > 3 || bv < 0 || bv > 3) return 0;
    switch (a) {
        case PickableType::Gem:
            return b == PickableType::Gem ? 0 : -1;
        case PickableType::HealthPack:
        case PickableType::HealthPackFromPlayer:
            if (b == PickableType::Gem) return 1;
            return b == PickableType::DamagePack ? -1 : 0;
        case PickableType::DamagePack:
            return b == PickableType::DamagePack ? 0 : 1;
        default:
            return 0;
    }
}

}  // namespace BotAI
