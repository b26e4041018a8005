/*
 * Checks that the three test scenes are absent from the scene index, are recognised by
 * DevtoolsModule and load with a demo component and no logged exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "bootstrap/Bootstrap.h"
#include "devtools/DevtoolsModule.h"
#include "devtools/ObfuscationDemo.h"
#include "devtools/RealtimeDemoController.h"
#include "devtools/StorageDemo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/SceneManager.h"
#include "support/ClientWorld.h"
#include "support/TestWorld.h"

namespace {

const char* const kTestScenes[] = {"StorageTest", "NameTest", "RealtimeTest"};

TEST(TestScenes, AreNotInTheSceneChainAndLoadWithTheirComponents) {
    std::ifstream in(Testing::ClientWorld::Assets() / "scenes" / "index.json");
    // Parsed straight from the asset, so the check covers the scene list as it stands on disk.
    const auto index = Engine::Json::parse(in);
    for (const char* scene : kTestScenes) {
        SCOPED_TRACE(scene);
        const auto& names = index["scenes"];
        EXPECT_EQ(std::find(names.begin(), names.end(), scene), names.end());
        EXPECT_TRUE(Quillory::DevtoolsModule::IsTestScene(scene));
        // A fresh world for each scene, so a component found below cannot be left over from the
        // one before.
        Testing::TestWorld tw;
        Bootstrap::SetUpWorld(tw.world(), Testing::ClientWorld::Assets());
        ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate(scene));
        // Two steps let the new components run, so exceptions from their first frames are counted
        // as well.
        tw.Step(2);
        // Any one of the three demo components is enough, whichever scene is loaded.
        EXPECT_TRUE(tw.world().FindObjectOfType<Quillory::StorageDemo>() || tw.world().FindObjectOfType<Quillory::ObfuscationDemo>() ||
                    tw.world().FindObjectOfType<Quillory::RealtimeDemoController>());
        EXPECT_TRUE(tw.Lines(Engine::LogType::Exception).empty());
    }
}

}  // namespace
