/*
 * Checks the defaults, the keys and the stored form of the options in Settings. The fixture opens
 * the local store and registers two factories, from which Settings gets a stored option for a key
 * and a default. The tests then read and write through Settings and look up the raw value under
 * its key in PrefsStorage. Position and scale defaults depend on the screen's aspect, but the keys
 * do not.
 */
#include <gtest/gtest.h>

#include "core/settings/Settings.h"
#include "core/settings/StoredOption.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/storage/StoredBool.h"
#include "net/storage/StoredFloat.h"
#include "platform/engine/Screen.h"
#include "support/TestWorld.h"

using Core::Settings;

namespace {

// A world whose settings are kept in the encrypted local store, as the composition root wires them.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is opened before the factories are registered, as the options they make keep
        // their values in it. If this fails, gtest skips the test body. The fixed install time
        // gives each run the same input.
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(42)));
        Settings::SetStoredValues({
            [](std::string key, bool def) {
                return std::make_unique<Core::StoredOption<Quillory::StoredBool, bool>>(std::move(key), def);
            },
            [](std::string key, float def, int32_t multiplier) {
                // A float is kept as an integer, and the multiplier sets how many decimals
                // survive.
                return std::make_unique<Core::StoredOption<Quillory::StoredFloat, float>>(std::move(key), def, multiplier);
            },
        });
    }
    Testing::TestWorld tw_;
};

}  // namespace

TEST_F(SettingsTest, NarrowAndWideDefaultsByAspect) {
    struct Case {
        int32_t w, h;
        bool wide;
        float ax, ay, as, jx, jy, js;
    };
    // Width over height is 0.5625 in the first case and 0.625 in the second, so the border between
    // narrow and wide lies between these two.
    for (const Case& c : {Case{1080, 1920, false, 272, -215, 220, 0, -543, 0.5f},
                          Case{1200, 1920, true, 452, -388, 237, -272, -476, 0.0f}}) {
        // Only the resolution changes between the rounds, so each accessor must pick its default
        // by the screen at the time of the call.
        Engine::Screen::SetResolution(c.w, c.h);
        EXPECT_EQ(Settings::IsWideScreen(), c.wide);
        EXPECT_EQ(Settings::AttackButtonX().Value(), c.ax);
        EXPECT_EQ(Settings::AttackButtonY().Value(), c.ay);
        EXPECT_EQ(Settings::AttackButtonScale().Value(), c.as);
        EXPECT_EQ(Settings::JoystickX().Value(), c.jx);
        EXPECT_EQ(Settings::JoystickY().Value(), c.jy);
        EXPECT_EQ(Settings::JoystickScale().Value(), c.js);
    }
    // The loop ended on the wide screen, where the joystick scale is 0, so the base alone makes up
    // the 1.4.
    EXPECT_EQ(Settings::JoystickBaseScale + Settings::JoystickScale().Value(), 1.4f);
}

TEST_F(SettingsTest, OnOffDefaultsAndKeys) {
    EXPECT_TRUE(Settings::MusicEnabled().Value());
    EXPECT_TRUE(Settings::SoundsEnabled().Value());
    EXPECT_FALSE(Settings::IgnoreInvitesEnabled().Value());
    EXPECT_TRUE(Settings::AutorunEnabled().Value());
    EXPECT_TRUE(Settings::VibrationEnabled().Value());
    Settings::SoundsEnabled().SetValue(false);
    // The fallback 9 is neither on nor off, so reading 0 proves that the switch was really
    // written, as an integer.
    EXPECT_EQ(Quillory::PrefsStorage::Instance().GetInt32OrDefault("s_sounds_enabled", 9), 0);
    EXPECT_EQ(Settings::MusicEnabled().Key(), "s_music_enabled");
    EXPECT_EQ(Settings::VibrationEnabled().Key(), "s_vibration_enabled");
}

TEST_F(SettingsTest, StoredFloatKeepsThreeDecimalsAndBothAspectsShareTheKey) {
    Engine::Screen::SetResolution(1080, 1920);
    auto& y = Settings::AttackButtonY();
    EXPECT_EQ(y.Value(), -215.0f);
    y.SetValue(12.3456f);
    // 12.3456 times 1000 is 12345.6, which is cut to 12345 and not rounded up.
    EXPECT_EQ(Quillory::PrefsStorage::Instance().GetInt32OrDefault("A_button_pos_y", 0), 12345);
    // A separate option object on the same key reads 12.345 from the store, so the value does not
    // come from y's memory.
    EXPECT_EQ(Quillory::StoredFloat("A_button_pos_y", -215.0f, 1000).Value(), 12.345f);

    // A device of the other aspect reads the same stored value.
    Settings::JoystickX().SetValue(33.0f);
    Engine::Screen::SetResolution(1200, 1920);
    // 33 was written on the narrow screen. The wide default would be -272, so getting 33 shows
    // that both aspects use one key.
    EXPECT_EQ(Settings::JoystickX().Value(), 33.0f);
    EXPECT_EQ(Settings::AttackButtonY().Value(), 12.345f);
}
