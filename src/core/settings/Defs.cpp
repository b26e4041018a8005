/*
 * Keeps the mode flags and the preference store pointer in per-world statics, derives UI scales
 * from the current screen height, and reads or writes the player's location through that store.
 * Until a store is set, lookups answer false and writes are dropped with a warning.
 */
#include "core/settings/Defs.h"

#include "core/settings/IPreferenceTexts.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace Core {

namespace {
Defs::Statics& S() { return Engine::World::Current().Statics<Defs>(); }
}  // namespace

bool Defs::IsOfflineMode() { return S().isOfflineMode; }
void Defs::SetIsOfflineMode(bool on) { S().isOfflineMode = on; }
bool Defs::IsDemoBuild() { return S().isDemoBuild; }
void Defs::SetIsDemoBuild(bool on) { S().isDemoBuild = on; }

float Defs::UiScaleFor1920() { return static_cast<float>(Engine::Screen::height()) / 1920.0f; }
float Defs::UiScaleFor1200() { return static_cast<float>(Engine::Screen::height()) / 1200.0f; }
float Defs::UiScaleFor1880() { return static_cast<float>(Engine::Screen::height()) / 1880.0f; }

// Only the pointer is kept, without ownership: the store must outlive its use here or be reset to
// null.
void Defs::SetPreferenceTexts(IPreferenceTexts* prefs) { S().prefs = prefs; }

bool Defs::HasStoredLocation() {
    IPreferenceTexts* p = S().prefs;
    if (!p) return false;
    // Both parts must be non-empty; a country alone does not count.
    return !p->GetString(CountryKey, "").empty() && !p->GetString(ContinentKey, "").empty();
}

void Defs::StoreLocation(const std::optional<std::string>& country, const std::optional<std::string>& continent) {
    IPreferenceTexts* p = S().prefs;
    if (!p) {
        Engine::Debug::LogWarning("[Defs.StoreLocation] no preference store");
        return;
    }
    // An absent value leaves the stored entry as it was, while an empty string overwrites it and
    // makes HasStoredLocation false.
    if (country) p->SetString(CountryKey, *country);
    if (continent) p->SetString(ContinentKey, *continent);
}

}  // namespace Core
