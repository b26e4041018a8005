/*
 * Finds, for a character and an ability, the class that makes a bot use the ability and the class
 * that plays against it. FromJson reads the entries, Build checks them and fills two dictionaries
 * of class names, and the Create methods turn a name into an object through the factory tables.
 * Instance keeps one table per world and loads it on first use unless Install has set one. Entries
 * that fail a check are logged or skipped, and lookups then fall back to the base classes.
 */
#include "bots/abilities/BotAbilityBehaviorDependencies.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include <set>

#include "bots/BasePlayAgainsAbilityLogic.h"
#include "bots/abilities/AirStrikeAbilityAIBotBehavior.h"
#include "bots/abilities/AvengingSpiritAbilityAIBotBehavior.h"
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"
#include "bots/abilities/ConeShotAbilityAIBotBehavior.h"
#include "bots/abilities/IcebergAbilityAIBotBehavior.h"
#include "bots/abilities/KatanaDanceAbilityAIBotBehavior.h"
#include "bots/abilities/KeepAtDistanceAgainstAbilityLogic.h"
#include "bots/abilities/LethargicBlastAbilityAIBotBehavior.h"
#include "bots/abilities/PoisonCloudAbilityAIBotBehavior.h"
#include "bots/abilities/PowerShieldAbilityAIBotBehavior.h"
#include "bots/abilities/RetreatAgainstAbilityLogic.h"
#include "bots/abilities/SelfExplodeAbilityAIBotBehavior.h"
#include "bots/abilities/StaserDroneAbilityAIBotBehavior.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace BotAI {

namespace {

constexpr const char* kTag = "[BotAbilityBehaviorDependencies] ";

using BehaviorFactory = std::unique_ptr<BattleRoyaleAbilityAIBotSubBehavior> (*)();
using LogicFactory = std::shared_ptr<BasePlayAgainsAbilityLogic> (*)();

// Each instantiation is a plain function with the same signature, so its address fits a constexpr
// table; the new T is returned as a pointer to the base.
template <class T>
std::unique_ptr<BattleRoyaleAbilityAIBotSubBehavior> MakeBehavior() {
    return std::make_unique<T>();
}
// Returns shared ownership, unlike the behaviours above, which have a single owner.
template <class T>
std::shared_ptr<BasePlayAgainsAbilityLogic> MakeLogic() {
    return std::make_shared<T>();
}

// The name carries the namespace and has to equal, letter for letter, what Build composes from the
// data.
struct BehaviorClass {
    const char* name;
    BehaviorFactory make;
};
struct LogicClass {
    const char* name;
    LogicFactory make;
};

// The name → factory tables stand in for a lookup of classes by name.
constexpr BehaviorClass kBehaviors[] = {
    {"BotAI.BattleRoyaleAbilityAIBotSubBehavior", &MakeBehavior<BattleRoyaleAbilityAIBotSubBehavior>},
    {"BotAI.AirStrikeAbilityAIBotBehavior", &MakeBehavior<AirStrikeAbilityAIBotBehavior>},
    {"BotAI.AvengingSpiritAbilityAIBotBehavior", &MakeBehavior<AvengingSpiritAbilityAIBotBehavior>},
    {"BotAI.ConeShotAbilityAIBotBehavior", &MakeBehavior<ConeShotAbilityAIBotBehavior>},
    {"BotAI.IcebergAbilityAIBotBehavior", &MakeBehavior<IcebergAbilityAIBotBehavior>},
    {"BotAI.KatanaDanceAbilityAIBotBehavior", &MakeBehavior<KatanaDanceAbilityAIBotBehavior>},
    {"BotAI.LethargicBlastAbilityAIBotBehavior", &MakeBehavior<LethargicBlastAbilityAIBotBehavior>},
    {"BotAI.PoisonCloudAbilityAIBotBehavior", &MakeBehavior<PoisonCloudAbilityAIBotBehavior>},
    {"BotAI.PowerShieldAbilityAIBotBehavior", &MakeBehavior<PowerShieldAbilityAIBotBehavior>},
    {"BotAI.SelfExplodeAbilityAIBotBehavior", &MakeBehavior<SelfExplodeAbilityAIBotBehavior>},
    {"BotAI.StaserDroneAbilityAIBotBehavior", &MakeBehavior<StaserDroneAbilityAIBotBehavior>},
};
// A new class needs a row in its table, or Build refuses entries that name it. The base classes
// need rows too, because unlisted abilities fall back to them.
constexpr LogicClass kLogics[] = {
    {"BotAI.BasePlayAgainsAbilityLogic", &MakeLogic<BasePlayAgainsAbilityLogic>},
    {"BotAI.RetreatAgainstAbilityLogic", &MakeLogic<RetreatAgainstAbilityLogic>},
    {"BotAI.KeepAtDistanceAgainstAbilityLogic", &MakeLogic<KeepAtDistanceAgainstAbilityLogic>},
};

// Compares the text exactly, case included, and gives null for an unknown name.
BehaviorFactory FindBehavior(const std::string& fullName) {
    for (const auto& c : kBehaviors) {
        if (fullName == c.name) return c.make;
    }
    return nullptr;
}

LogicFactory FindLogic(const std::string& fullName) {
    for (const auto& c : kLogics) {
        if (fullName == c.name) return c.make;
    }
    return nullptr;
}

// A missing key and a value of another type both read as empty text, so a number in place of a
// name does not throw. Callers check first that the item is an object.
std::string Text(const Engine::Json& j, const char* key) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

}  // namespace

// Checking and creating share one lookup, so a name that Build accepts can also be created.
bool BotAbilityBehaviorDependencies::IsBehaviorClass(const std::string& fullName) { return FindBehavior(fullName) != nullptr; }
bool BotAbilityBehaviorDependencies::IsLogicClass(const std::string& fullName) { return FindLogic(fullName) != nullptr; }

std::unique_ptr<BattleRoyaleAbilityAIBotSubBehavior> BotAbilityBehaviorDependencies::CreateBehavior(
    const std::string& fullName) {
    BehaviorFactory make = FindBehavior(fullName);
    // An unknown name gives null rather than the base class; the fallback happens earlier, in the
    // type lookups.
    return make ? make() : nullptr;
}

std::shared_ptr<BasePlayAgainsAbilityLogic> BotAbilityBehaviorDependencies::CreateLogic(const std::string& fullName) {
    LogicFactory make = FindLogic(fullName);
    return make ? make() : nullptr;
}

std::shared_ptr<BotAbilityBehaviorDependencies> BotAbilityBehaviorDependencies::FromEntries(
    std::vector<CharacterAbilitiesDependencies> entries) {
    auto d = std::make_shared<BotAbilityBehaviorDependencies>();
    d->characterAbilitiesDependencies = std::move(entries);
    // Needed before the table is used: the lookups read only the dictionaries, so entries changed
    // later have no effect until Build runs again.
    d->Build();
    return d;
}

std::shared_ptr<BotAbilityBehaviorDependencies> BotAbilityBehaviorDependencies::FromJson(const Engine::Json& doc) {
    std::vector<CharacterAbilitiesDependencies> entries;
    // The key is checked before indexing because a const document cannot create a missing one.
    const Engine::Json* list =
        doc.is_object() && doc.contains("characterAbilitiesDependencies") ? &doc["characterAbilitiesDependencies"] : nullptr;
    if (!list || !list->is_array()) {
        Engine::Debug::LogError(std::string(kTag) + "no \"characterAbilitiesDependencies\" list; no behaviours");
        // An empty table is still usable: every lookup answers with a base class.
        return FromEntries({});
    }
    for (const auto& c : *list) {
        // Items that are not objects are skipped without a message, here and in the inner list.
        if (!c.is_object()) continue;
        CharacterAbilitiesDependencies entry;
        entry.characterName = Text(c, "characterName");
        // A character without a proper ability list is still added, with no abilities, so its
        // lookups end in the base classes.
        if (c.contains("abilityBehaviorDependencies") && c["abilityBehaviorDependencies"].is_array()) {
            for (const auto& a : c["abilityBehaviorDependencies"]) {
                if (!a.is_object()) continue;
                // The three texts are matched to the struct's fields by position, so their order
                // here must follow the declaration.
                entry.abilityBehaviorDependencies.push_back(
                    {Text(a, "abilityName"), Text(a, "abilityBehavior"), Text(a, "playAgainstLogic")});
            }
        }
        entries.push_back(std::move(entry));
    }
    return FromEntries(std::move(entries));
}

void BotAbilityBehaviorDependencies::Build() {
    // Starting from empty dictionaries lets Build run again on changed entries.
    charactersAbilitiesDependenciesDictionary_.clear();
    charactersPlayAgainstAbilityLogic_.clear();
    for (const auto& character : characterAbilitiesDependencies) {
        // A duplicate would fail the whole load: the first entry is kept instead.
        if (charactersAbilitiesDependenciesDictionary_.contains(character.characterName)) {
            Engine::Debug::LogError(std::string(kTag) + "the character \"" + character.characterName +
                                    "\" is listed twice; the later entry skipped");
            continue;
        }
        Inner behaviors, logics;
        for (const auto& a : character.abilityBehaviorDependencies) {
            // Both maps are asked because an ability may be in just one, for example when its
            // behaviour class is unknown but its logic is valid. If neither was accepted, a later
            // entry for the same ability is not a duplicate and may still fill it.
            if (behaviors.contains(a.abilityName) || logics.contains(a.abilityName)) {
                Engine::Debug::LogError(std::string(kTag) + "the ability \"" + a.abilityName + "\" of \"" +
                                        character.characterName + "\" is listed twice; the later entry skipped");
                continue;
            }
            // The data holds bare class names while the tables hold full ones:
            // "ConeShotAbilityAIBotBehavior" has to become "BotAI.ConeShotAbilityAIBotBehavior" to
            // be found.
            const std::string behavior = kNamespacePrefix + a.abilityBehavior;
            if (IsBehaviorClass(behavior)) {
                behaviors.emplace(a.abilityName, behavior);
            } else {
                // An empty behaviour name ends here too, as the prefix alone matches no class. The
                // ability is left out and will use the base behaviour, but its logic is still read
                // below.
                Engine::Debug::LogError(std::string(kTag) + "no behaviour class \"" + behavior + "\" for \"" +
                                        character.characterName + "\" / \"" + a.abilityName + "\"");
            }
            // Having no logic is normal, so it is not logged; HasPlayAgainstLogic then answers
            // false for the ability.
            if (a.playAgainstLogic.empty()) continue;
            const std::string logic = kNamespacePrefix + a.playAgainstLogic;
            if (IsLogicClass(logic)) {
                logics.emplace(a.abilityName, logic);
            } else {
                Engine::Debug::LogError(std::string(kTag) + "no play-against class \"" + logic + "\" for \"" +
                                        character.characterName + "\" / \"" + a.abilityName + "\"");
            }
        }
        // Both dictionaries get the character even when a map is empty, which is why the duplicate
        // check above needs to look in only one of them.
        charactersAbilitiesDependenciesDictionary_.emplace(character.characterName, std::move(behaviors));
        charactersPlayAgainstAbilityLogic_.emplace(character.characterName, std::move(logics));
    }
}

void BotAbilityBehaviorDependencies::Install(std::shared_ptr<BotAbilityBehaviorDependencies> dependencies) {
    // Replaces a table that is already in use, so a reference taken earlier from Instance() may
    // dangle afterwards. Installing null makes the next Instance() call load from the resource
    // again.
    Engine::World::Current().Statics<BotAbilityBehaviorDependencies>().instance = std::move(dependencies);
}

BotAbilityBehaviorDependencies& BotAbilityBehaviorDependencies::Instance() {
    auto& s = Engine::World::Current().Statics<BotAbilityBehaviorDependencies>();
    if (!s.instance) {
        auto& resources = Engine::Resources::Current();
        auto doc = resources.Exists(kResourcePath) ? resources.LoadJson(kResourcePath) : nullptr;
        if (doc) {
            s.instance = FromJson(*doc);
        } else {
            Engine::Debug::LogError(std::string(kTag) + "can't load \"" + kResourcePath + "\"; no behaviours");
            // The empty table is stored like a loaded one, so a failed load is tried and logged
            // once per world and not on every lookup.
            s.instance = FromEntries({});
        }
    }
    return *s.instance;
}

std::string BotAbilityBehaviorDependencies::GetAbilityBehaviorType(const std::string& characterName,
                                                                   const std::string& abilityName) const {
    auto c = charactersAbilitiesDependenciesDictionary_.find(characterName);
    // An unknown character and an unknown ability of a known character both get the base
    // behaviour, so the result is never an empty name.
    if (c == charactersAbilitiesDependenciesDictionary_.end()) return kBaseBehavior;
    auto a = c->second.find(abilityName);
    return a == c->second.end() ? std::string(kBaseBehavior) : a->second;
}

std::string BotAbilityBehaviorDependencies::GetPlayAgainstLogicType(const std::string& characterName,
                                                                    const std::string& abilityName) const {
    auto c = charactersPlayAgainstAbilityLogic_.find(characterName);
    // This fallback hides whether a logic was listed; HasPlayAgainstLogic tells the two cases
    // apart.
    if (c == charactersPlayAgainstAbilityLogic_.end()) return kBaseLogic;
    auto a = c->second.find(abilityName);
    return a == c->second.end() ? std::string(kBaseLogic) : a->second;
}

bool BotAbilityBehaviorDependencies::HasPlayAgainstLogic(const std::string& characterName,
                                                         const std::string& abilityName) const {
    auto c = charactersPlayAgainstAbilityLogic_.find(characterName);
    // Counts only logics that Build accepted: one with an unknown class name was logged there and
    // answers false here.
    return c != charactersPlayAgainstAbilityLogic_.end() && c->second.contains(abilityName);
}

std::unique_ptr<BattleRoyaleAbilityAIBotSubBehavior> BotAbilityBehaviorDependencies::CreateAbilityBehavior(
    const std::string& characterName, const std::string& abilityName) const {
    // The name is either one that Build has checked or the base one, so the result is null only if
    // the base class has no row in the table.
    return CreateBehavior(GetAbilityBehaviorType(characterName, abilityName));
}

std::shared_ptr<BasePlayAgainsAbilityLogic> BotAbilityBehaviorDependencies::CreatePlayAgainstLogic(
    const std::string& characterName, const std::string& abilityName) const {
    // Makes a new object on each call; nothing is shared between callers asking for the same
    // ability.
    return CreateLogic(GetPlayAgainstLogicType(characterName, abilityName));
}

}  // namespace BotAI
