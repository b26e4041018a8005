#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "analytics/KillerKind.h"
#include "platform/engine/Json.h"

namespace Quillory::Analytics {

// What the local player did in the running match: kills, deaths by killer kind, ability uses and
// whether auto-run engaged. One set of counters per world, reset at each match start; the
// match-reward event reads its snapshot.
class GameModeInBattleAnalytics {
  public:
    static GameModeInBattleAnalytics& Instance();

    void Reset();
    void AddKill() { ++kills_; }
    // Switching auto-run off later does not clear the flag.
    void MarkAutorun() { autorun_ = true; }
    void AddDeath(KillerKind kind) { ++deaths_[kind]; }
    void AddAbilityUse(const std::string& ability) { ++abilitiesUsed_[ability]; }

    int32_t Kills() const { return kills_; }
    bool Autorun() const { return autorun_; }
    // {"kills", "autorun" (1 or 0), "deaths" keyed by the kind names, "abilities_used"}.
    Engine::Json Snapshot() const;

    static const char* KindName(KillerKind kind);

  private:
    int32_t kills_ = 0;
    bool autorun_ = false;
    std::map<KillerKind, int32_t> deaths_;
    std::map<std::string, int32_t> abilitiesUsed_;
};

}  // namespace Quillory::Analytics
