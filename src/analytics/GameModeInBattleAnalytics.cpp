/*
 * Holds one world's in-battle counters and turns them into JSON on request. The Add and Mark
 * methods change the counters during a match, Reset clears them together, and Snapshot reads them
 * without changing them.
 */
#include "analytics/GameModeInBattleAnalytics.h"

#include "platform/engine/World.h"

namespace Quillory::Analytics {

GameModeInBattleAnalytics& GameModeInBattleAnalytics::Instance() {
    return Engine::World::Current().Get<GameModeInBattleAnalytics>();
}

void GameModeInBattleAnalytics::Reset() {
    kills_ = 0;
    autorun_ = false;
    deaths_.clear();
    abilitiesUsed_.clear();
}

const char* GameModeInBattleAnalytics::KindName(KillerKind kind) {
    switch (kind) {
        case KillerKind::Zone: return "Zone";
        case KillerKind::Trap: return "Trap";
        case KillerKind::Mob: return "Mob";
        case KillerKind::MobBoss: return "MobBoss";
        case KillerKind::Player: return "Player";
        case KillerKind::Bot: return "Bot";
    }
    return "Player";
}

// Serialised when asked, so it carries the counts of that moment.
Engine::Json GameModeInBattleAnalytics::Snapshot() const {
    Engine::Json deaths = Engine::Json::object();
    // Kinds that were not counted have no key, so two deaths to a trap and none else give {"Trap":
    // 2}. A match without deaths gives an empty object.
    for (const auto& [kind, count] : deaths_) deaths[KindName(kind)] = count;
    Engine::Json abilities = Engine::Json::object();
    for (const auto& [name, count] : abilitiesUsed_) abilities[name] = count;
    return Engine::Json{{"kills", kills_}, {"autorun", autorun_ ? 1 : 0}, {"deaths", deaths},
                        {"abilities_used", abilities}};
}

}  // namespace Quillory::Analytics
