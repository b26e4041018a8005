#include <gtest/gtest.h>

#include "lobby/DevGameStartButton.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace {

using Quillory::Lobby::DevGameStartButton;

// The developer buttons exist only in developer builds; elsewhere they hide and do nothing.
TEST(DevGameStartButton, ShowsOnlyInDeveloperBuilds) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("CreateDevGame");
    auto* button = go->AddComponent<DevGameStartButton>();
// A build without the developer option (the default and CI builds) hides them.
    EXPECT_EQ(go->activeSelf(), DevGameStartButton::Available());
    EXPECT_TRUE(button->InvokeClick("OnClick"));  // no lobby: nothing opens, nothing breaks
    EXPECT_FALSE(button->InvokeClick("Other"));
}

}  // namespace
