#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/settings/IStoredOption.h"

namespace Core {

// The player's options kept on the device. The control-layout options have a narrow-screen and a
// wide-screen default sharing one key: the aspect only picks the default used while nothing is stored.
class Settings {
public:
    using BoolOption = IStoredOption<bool>;
    using FloatOption = IStoredOption<float>;

    // How the options are kept: the storage layer registers its stored typed values before first use.
    struct StoredValues {
        std::function<std::unique_ptr<BoolOption>(std::string key, bool defaultValue)> makeBool;
        std::function<std::unique_ptr<FloatOption>(std::string key, float defaultValue, int32_t multiplier)> makeFloat;
    };

    static constexpr int32_t FloatMultiplier = 1000;
    static constexpr float JoystickBaseScale = 1.4f;
    static constexpr float WideScreenAspect = 0.5675f;

    struct Pair {
        std::unique_ptr<FloatOption> narrow;
        std::unique_ptr<FloatOption> wide;
    };
    struct Statics {
        StoredValues storedValues;
        bool created = false;
        std::unique_ptr<BoolOption> music, sounds, ignoreInvites, autorun, vibration;
        Pair attackX, attackY, attackScale, joystickX, joystickY, joystickScale;
    };

    static void SetStoredValues(StoredValues values);

    static BoolOption& MusicEnabled();
    static BoolOption& SoundsEnabled();
    static BoolOption& IgnoreInvitesEnabled();
    static BoolOption& AutorunEnabled();
    static BoolOption& VibrationEnabled();

    static bool IsWideScreen();
    static FloatOption& AttackButtonX();
    static FloatOption& AttackButtonY();
    static FloatOption& AttackButtonScale();
    static FloatOption& JoystickX();
    static FloatOption& JoystickY();
    static FloatOption& JoystickScale();

private:
    static Statics& S();
    static FloatOption& Pick(Pair& pair);
};

}  // namespace Core
