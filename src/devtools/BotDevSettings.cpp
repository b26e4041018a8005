/*
 * Keeps the bot settings of the current world and moves them to and from a JSON record in the
 * preferences. Load checks the record member by member and hands the result to Apply, which
 * replaces the counts and the character flags together. Save writes what Apply last set, so edits
 * must be applied before they are saved. The fire switch and the local owner's bot count stay out
 * of the record.
 */
#include "devtools/BotDevSettings.h"

#include <algorithm>
#include <cctype>

#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

constexpr const char* kAlliedMember = "myBotsCount";
constexpr const char* kEnemyMember = "enemyBotsCount";
constexpr const char* kStatesMember = "botCharactersIDEnableStates";

int32_t CountOr(const Engine::Json& record, const char* member, int32_t fallback, int32_t max) {
    const auto it = record.find(member);
    if (it == record.end() || !it->is_number_integer()) return fallback;
    // Read as 64 bits and clamped before narrowing, so a number too large for int32_t cannot wrap.
    // With a max of 10, a stored 15 becomes 10 and -4 becomes 0.
    const auto v = it->get<int64_t>();
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, max));
}

// A boolean, or its text in any case.
bool ReadsAsBool(const Engine::Json& v, bool& out) {
    if (v.is_boolean()) {
        out = v.get<bool>();
        return true;
    }
    if (!v.is_string()) return false;
    std::string s = v.get<std::string>();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Other text, such as "1" or "yes", is refused and leaves out untouched.
    if (s != "true" && s != "false") return false;
    out = s == "true";
    return true;
}

}  // namespace

const BotDevSettings::EnableStates& BotDevSettings::InitialStates() {
    static const EnableStates states{{"Archer", true}, {"Bomber", true}, {"Zirir", true},
                                     {"Damager", true}, {"Sam", true},    {"Rocat", true},
                                     {"Toxic", true},   {"Vadive", true}, {"Necro", true}};
    return states;
}

// Looked up on each call, so the values follow whichever world is current.
BotDevSettings::Statics& BotDevSettings::S() { return Engine::World::Current().Statics<BotDevSettings>(); }

void BotDevSettings::Apply(int32_t allied, int32_t enemy, const EnableStates& states) {
    auto& s = S();
    s.alliedBotsCount = allied;
    s.enemyBotsCount = enemy;
    // The list passed in must not be the one CharacterEnableStates returns: this clear would empty
    // it before the loop reads it.
    s.states.clear();
    for (const auto& entry : states) {
        auto it = std::find_if(s.states.begin(), s.states.end(), [&](const auto& e) { return e.first == entry.first; });
        if (it == s.states.end()) {
            s.states.push_back(entry);
        } else {
            // A repeated id keeps its first position and takes the last value.
            it->second = entry.second;
        }
    }
}

void BotDevSettings::Save() {
    Engine::Json states = Engine::Json::object();
    for (const auto& [id, on] : S().states) states[id] = on;
    const Engine::Json record{{kAlliedMember, S().alliedBotsCount}, {kEnemyMember, S().enemyBotsCount}, {kStatesMember, states}};
    PrefsStorage::Instance().SetString(kStoreKey, record.dump());
}

void BotDevSettings::Load() {
    const std::string text = PrefsStorage::Instance().GetStringOrEmpty(kStoreKey);
    if (text.empty()) return;
    const auto record = Engine::JsonText::Parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        Engine::Debug::LogError(std::string("[BotDevSettings] the stored \"") + kStoreKey + "\" is not a JSON object; kept the settings");
        return;
    }
    EnableStates states;
    const auto it = record.find(kStatesMember);
    if (it != record.end() && it->is_object()) {
        for (const auto& [id, value] : it->items()) {
            bool on = false;
            // An entry that does not read as a boolean is dropped, not defaulted; the initial
            // states step in only when the whole member is missing or not an object.
            if (ReadsAsBool(value, on)) states.emplace_back(id, on);
        }
    } else {
        states = InitialStates();
    }
    Apply(CountOr(record, kAlliedMember, kDefaultAllied, kMaxAllied), CountOr(record, kEnemyMember, kDefaultEnemy, kMaxEnemy), states);
}

std::vector<std::string> BotDevSettings::EnabledCharacters() {
    std::vector<std::string> out;
    for (const auto& [id, on] : S().states) {
        // The excluded character is skipped even when its flag is on, so the initial nine states
        // yield eight names.
        if (on && id != kExcludedCharacter) out.push_back(id);
    }
    // The fallback is returned even if its own flag is off, so callers can rely on at least one
    // name.
    if (out.empty()) out.emplace_back(kFallbackCharacter);
    return out;
}

}  // namespace Quillory
