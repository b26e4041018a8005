#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Core {

class IPreferenceTexts;

// Build flags, screen scale factors and a few values shared by every subsystem.
class Defs {
public:
    enum class RuntimeAndroidEdition : int32_t { None = 0, Amazon = 1, RevevoDuru = 2 };

    static constexpr RuntimeAndroidEdition AndroidEdition = RuntimeAndroidEdition::RevevoDuru;
    static constexpr bool IsVerboseLogging = false;
    static constexpr float ServerTimeRetrySeconds = 15.0f;
    static constexpr int32_t MaxFriends = 100;
    static constexpr const char* CountryKey = "countryKey";
    static constexpr const char* ContinentKey = "continentKey";

    struct Statics {
        bool isOfflineMode = false;
        bool isDemoBuild = false;
        IPreferenceTexts* prefs = nullptr;
    };

    static bool IsOfflineMode();
    static void SetIsOfflineMode(bool on);

    // The demo configuration (no server for the sign-in, the training match offline). Per world, so one
    // executable runs both configurations; set once at start-up from the command line.
    static bool IsDemoBuild();
    static void SetIsDemoBuild(bool on);

    static float UiScaleFor1920();
    static float UiScaleFor1200();
    static float UiScaleFor1880();

    static bool HasStoredLocation();
    static void StoreLocation(const std::optional<std::string>& country, const std::optional<std::string>& continent);

    // The preference store the stored location goes through (set by the storage layer).
    static void SetPreferenceTexts(IPreferenceTexts* prefs);
};

}  // namespace Core
