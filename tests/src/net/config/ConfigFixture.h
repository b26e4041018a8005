/*
 * Gives each test that derives from it a world whose resources read the source tree's assets and
 * whose store is ready, so config code finds shipped texts.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/Resources.h"
#include "support/TestWorld.h"

// A world reading the shipped assets, with its encrypted store initialised.
class ConfigFixture : public ::testing::Test {
protected:
    ConfigFixture() {
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123));
    }
    Quillory::PrefsStorage& store() { return Quillory::PrefsStorage::Instance(); }

    // Constructed before the constructor body, which already uses its world.
    Testing::TestWorld tw;
};
