/*
 * Supplies damage and health multipliers by energy level, held once per world. The first Instance
 * call loads the JSON asset, has Read check it, builds the level lookup and keeps the result;
 * Install puts a ready object in its place. With no usable data the multipliers are 1.
 */
#include "modes/BattleRoyaleEnergyPointsBalance.h"

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory::Modes {

namespace {
constexpr const char* kTag = "[BattleRoyaleEnergyPointsBalance] ";

// Returns false only for a value that is present but not a finite number; out is written only on
// success.
bool FiniteFloat(const Engine::Json& entry, const char* key, float& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;  // the default stays
    if (!it->is_number()) return false;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}
}  // namespace

void BattleRoyaleEnergyPointsBalance::Install(std::shared_ptr<BattleRoyaleEnergyPointsBalance> balance) {
    // The level lookup is not built here, so the given object needs BuildDictionary run on it, or
    // Entry answers every level with the last entry. Installing null makes the next Instance call
    // load the asset again.
    Engine::World::Current().Statics<BattleRoyaleEnergyPointsBalance>().instance = std::move(balance);
}

BattleRoyaleEnergyPointsBalance& BattleRoyaleEnergyPointsBalance::Instance() {
    auto& s = Engine::World::Current().Statics<BattleRoyaleEnergyPointsBalance>();
    if (s.instance) return *s.instance;
    auto loaded = std::make_shared<BattleRoyaleEnergyPointsBalance>();
    auto& resources = Engine::Resources::Current();
    const auto doc = resources.Exists(kResourceName) ? resources.LoadJson(kResourceName) : nullptr;
    if (!doc) {
        Engine::Debug::LogError(std::string(kTag) + "no asset \"" + kResourceName + "\"");
    } else if (!Read(*doc, *loaded)) {
        loaded->balance.clear();
    }
    loaded->BuildDictionary();
    // A failed load is kept as well, so the error is logged once and not on every lookup.
    s.instance = loaded;
    return *loaded;
}

bool BattleRoyaleEnergyPointsBalance::Read(const Engine::Json& doc, BattleRoyaleEnergyPointsBalance& out) {
    const auto list = doc.is_object() ? doc.find("balance") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        Engine::Debug::LogError(std::string(kTag) + "\"balance\" is not a list");
        return false;
    }
    std::vector<EnergyDependencies> read;
    for (const auto& entry : *list) {
        EnergyDependencies e;
        if (!entry.is_object() || !FiniteFloat(entry, "damageMultiplier", e.damageMultiplier) ||
            !FiniteFloat(entry, "healthMultiplier", e.healthMultiplier)) {
            Engine::Debug::LogError(std::string(kTag) + "a level is not {damageMultiplier, healthMultiplier}: " +
                                    entry.dump());
            return false;
        }
        read.push_back(e);
    }
    // Replaced only after every entry has passed, so a bad level leaves out untouched.
    out.balance = std::move(read);
    return true;
}

void BattleRoyaleEnergyPointsBalance::BuildDictionary() {
    dictionaryBalance_.clear();
    // Levels count from 1 while the list counts from 0: three entries become levels 1, 2 and 3.
    for (size_t i = 0; i < balance.size(); ++i) dictionaryBalance_[static_cast<int32_t>(i) + 1] = balance[i];
}

const EnergyDependencies* BattleRoyaleEnergyPointsBalance::Entry(int32_t level) const {
    const auto it = dictionaryBalance_.find(level);
    if (it != dictionaryBalance_.end()) return &it->second;
    // A level outside the table gets the last entry, so level 9 of three uses level 3. Null means
    // the table is empty.
    return balance.empty() ? nullptr : &balance.back();
}

float BattleRoyaleEnergyPointsBalance::DamageMultiplier(int32_t level) const {
    const auto* e = Entry(level);
    // Without any entry the factor is neutral, so damage stays as it is.
    return e ? e->damageMultiplier : 1.0f;
}

float BattleRoyaleEnergyPointsBalance::HealthMultiplier(int32_t level) const {
    const auto* e = Entry(level);
    return e ? e->healthMultiplier : 1.0f;
}

}  // namespace Quillory::Modes
