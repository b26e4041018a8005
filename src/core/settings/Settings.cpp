/*
 * Builds the player's options on first access and hands out references to them from per-world
 * statics. Every accessor goes through S(), which creates all options in one go with the
 * registered factories, or with in-memory ones if those are missing. Layout accessors then pass
 * through Pick, which chooses between two options by the current screen aspect. SetStoredValues
 * therefore has to run before the first accessor.
 */
#include "core/settings/Settings.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace Core {

namespace {

// Used only when no storage was registered: the option works for the run and is not kept.
template <class T>
class UnkeptOption final : public IStoredOption<T> {
public:
    UnkeptOption(std::string key, T def) : key_(std::move(key)), default_(def), value_(def) {}
    const std::string& Key() const override { return key_; }
    const T& DefaultValue() const override { return default_; }
    const T& Value() override { return value_; }
    // Changes only this object; the inherited Reload does nothing, so the value survives Pick.
    void SetValue(T value) override { value_ = value; }

private:
    std::string key_;
    T default_;
    T value_;
};

}  // namespace

// Replaces the factories only. Options that S() has already created keep the ones they were made
// with.
void Settings::SetStoredValues(StoredValues values) {
    auto& s = Engine::World::Current().Statics<Settings>();
    s.storedValues = std::move(values);
}

Settings::Statics& Settings::S() {
    auto& s = Engine::World::Current().Statics<Settings>();
    if (s.created) return s;
    s.created = true;
    // Works on a copy, so the fallback factories below never end up in the registered values.
    StoredValues sv = s.storedValues;
    // One missing factory is enough to replace both, so the options are either all kept by the
    // storage layer or all in memory.
    if (!sv.makeBool || !sv.makeFloat) {
        Engine::Debug::LogError("[Settings] no stored values registered: options are not kept on the device");
        sv.makeBool = [](std::string k, bool d) { return std::make_unique<UnkeptOption<bool>>(std::move(k), d); };
        // The multiplier is ignored here: an in-memory float is held exactly as given.
        sv.makeFloat = [](std::string k, float d, int32_t) { return std::make_unique<UnkeptOption<float>>(std::move(k), d); };
    }
    // Makes two options under the same key that differ only in their default, such as 272 and 452
    // for the attack button's x.
    auto pair = [&](const char* key, float narrow, float wide) {
        return Pair{sv.makeFloat(key, narrow, FloatMultiplier), sv.makeFloat(key, wide, FloatMultiplier)};
    };
    s.music = sv.makeBool("s_music_enabled", true);
    s.sounds = sv.makeBool("s_sounds_enabled", true);
    s.ignoreInvites = sv.makeBool("s_ignore_enabled", false);
    s.autorun = sv.makeBool("s_autorun_enabled", true);
    s.vibration = sv.makeBool("s_vibration_enabled", true);
    s.attackX = pair("A_button_pos_x", 272.0f, 452.0f);
    s.attackY = pair("A_button_pos_y", -215.0f, -388.0f);
    s.attackScale = pair("A_button_scale", 220.0f, 237.0f);
    s.joystickX = pair("J_button_pos_x", 0.0f, -272.0f);
    s.joystickY = pair("J_button_pos_y", -543.0f, -476.0f);
    s.joystickScale = pair("J_button_scale", 0.5f, 0.0f);
    return s;
}

Settings::BoolOption& Settings::MusicEnabled() { return *S().music; }
Settings::BoolOption& Settings::SoundsEnabled() { return *S().sounds; }
Settings::BoolOption& Settings::IgnoreInvitesEnabled() { return *S().ignoreInvites; }
Settings::BoolOption& Settings::AutorunEnabled() { return *S().autorun; }
Settings::BoolOption& Settings::VibrationEnabled() { return *S().vibration; }

bool Settings::IsWideScreen() {
    // Avoids dividing by a zero height; such a screen counts as narrow.
    if (Engine::Screen::height() <= 0) return false;
    // The casts keep the fraction: 1080 by 1920 gives 0.5625, which is narrow, while 1536 by 2048
    // gives 0.75, which is wide. A ratio equal to the limit is narrow.
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height()) > WideScreenAspect;
}

Settings::FloatOption& Settings::Pick(Pair& pair) {
    // Both options of a pair share one key: read the store afresh, so a value written through the
    // other one (or truncated on its way in) is what is seen.
    FloatOption& option = IsWideScreen() ? *pair.wide : *pair.narrow;
    option.Reload();
    return option;
}

// The aspect is checked on each call, so a reference held across a screen size change may belong
// to the other layout; fetch it again instead.
Settings::FloatOption& Settings::AttackButtonX() { return Pick(S().attackX); }
Settings::FloatOption& Settings::AttackButtonY() { return Pick(S().attackY); }
Settings::FloatOption& Settings::AttackButtonScale() { return Pick(S().attackScale); }
Settings::FloatOption& Settings::JoystickX() { return Pick(S().joystickX); }
Settings::FloatOption& Settings::JoystickY() { return Pick(S().joystickY); }
Settings::FloatOption& Settings::JoystickScale() { return Pick(S().joystickScale); }

}  // namespace Core
