/*
 * Combines a player id check, cached per world, with a stored launch flag to recognise a first
 * start.
 */
#include "net/FirstLaunchInfo.h"

#include "net/NetPreferences.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
FirstLaunchInfo::Statics& S() { return Engine::World::Current().Statics<FirstLaunchInfo>(); }
}  // namespace

void FirstLaunchInfo::SetLocalPlayerIdSource(std::function<std::string()> source) {
    S().localPlayerId = std::move(source);
}

bool FirstLaunchInfo::HadPlayerIdAtStart() {
    auto& s = S();
    // An unset source also caches false, so the source must be wired before the first call.
    if (!s.hadPlayerIdAtStart) s.hadPlayerIdAtStart = s.localPlayerId && !s.localPlayerId().empty();
    return *s.hadPlayerIdAtStart;
}

// An absent key reads as 0, the same as not launched.
bool FirstLaunchInfo::NotLaunchedYet() { return NetPreferences::Current().TryGetInt32(kKey).value_or(0) == 0; }

void FirstLaunchInfo::MarkLaunched() { NetPreferences::Current().SetInt32(kKey, 1); }

}  // namespace Quillory
