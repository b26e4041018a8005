/*
 * Checks that options still take and return values when no storage is registered, and that this
 * state is logged.
 */
#include <gtest/gtest.h>

#include "core/settings/Settings.h"
#include "support/TestWorld.h"

TEST(Settings, WithoutRegisteredStorageOptionsWorkForTheRunAndTheGapIsLogged) {
    Testing::TestWorld tw;
    EXPECT_TRUE(Core::Settings::MusicEnabled().Value());
    Core::Settings::MusicEnabled().SetValue(false);
    EXPECT_FALSE(Core::Settings::MusicEnabled().Value());
    // This is the narrow-screen default, so the world's initial screen must count as narrow.
    EXPECT_EQ(Core::Settings::JoystickY().Value(), -543.0f);
    EXPECT_TRUE(tw.HasLineContaining("[Settings] no stored values registered"));
}
