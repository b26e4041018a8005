/*
 * Prepares the storage, coroutine runner and image cache for tests of the versions code. The
 * members are constructed before SetUp runs, so the world is there when the runner object is
 * created and the temporary folder exists when its path goes to the cache.
 */
#pragma once
#include <gtest/gtest.h>

#include "core/singletons/CoroutineRunner.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/versions/VersionImageCache.h"
#include "platform/engine/GameObject.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

// A world with an initialised store, a routine runner and an image cache folder of its own.
class VersionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed install time makes the derived key the same on each run. The fatal assertion
        // ends SetUp when the store does not initialise.
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::VersionImageCache::SetFolder(dir / "version-images");
    }
    Quillory::PrefsStorage& prefs() { return Quillory::PrefsStorage::Instance(); }

    Testing::TestWorld tw;
    Testing::TempDir dir{"quil_versions"};
};
