#include <gtest/gtest.h>

#include <string>

#include "match/hud/AboveHeadUIContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/ClientWorld.h"

using Quillory::Match::AboveHeadUIContainer;

namespace {

// Every shipped container, read from its template by the client's readers, checks its health bar
// against the panel that holds it and switches its own panel off while the bar is outside; its
// start arrow shows and hides through its tweens, the hide's end switching it off unless a show
// came first.
TEST(AboveHeadContainerContent, TheShippedContainersClipTheirPanelAndTweenTheirStartArrow) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    Engine::World::Scope scope(client.world());
    auto* holder = client.world().CreateGameObject("Holder")->AddComponent<Gui::Panel>();
    holder->SetClipping(Gui::Clipping::SoftClip);
    holder->SetBaseClipRegion(glm::vec4(0, 0, 400, 400));
    const char* records[] = {"CommonContainerMy",   "CommonContainerTeammate",   "CommonContainerEnemy",
                             "GemsGrabContainerMy", "GemsGrabContainerTeammate", "GemsGrabContainerEnemy",
                             "TutorContainerMy",    "TutorContainerTeammate",    "TutorContainerEnemy",
                             "MobContainer"};
    AboveHeadUIContainer* c = nullptr;
    for (const char* record : records) {
        auto t = Engine::Resources::Current().LoadTemplate(std::string("UI/AboveHead/") + record);
        ASSERT_NE(t, nullptr) << record;
        auto* go = Engine::Resources::Current().Instantiate(*t, holder->transform());
        c = go ? go->GetComponent<AboveHeadUIContainer>() : nullptr;
        ASSERT_NE(c, nullptr) << record;
        EXPECT_NE(c->Panel(), nullptr) << record;
        EXPECT_NE(c->widgetForCheckClipping.Get(), nullptr) << record;
        EXPECT_NE(c->startGameArrowShowTweener.Get(), nullptr) << record;
        EXPECT_NE(c->startGameArrowHideTweener.Get(), nullptr) << record;
        EXPECT_NE(c->devBotInfo.Get(), nullptr) << record;
    }
    EXPECT_FALSE(client.test().HasLineContaining("[Resources]")) << "the containers' templates load cleanly";
    ASSERT_NE(c->Panel(), nullptr);

    c->transform()->SetLocalPosition(glm::vec3(1000, 0, 0));
    client.test().Step(2);
    EXPECT_FALSE(c->Panel()->enabled()) << "the health bar is outside the holder";
    EXPECT_TRUE(c->IsShown()) << "the panel's alpha still answers";
    c->transform()->SetLocalPosition(glm::vec3(0));
    client.test().Step(2);
    EXPECT_TRUE(c->Panel()->enabled());

    ASSERT_NE(c->startGameArrowObj.Get(), nullptr);
    c->ShowStartArrow(true);
    EXPECT_TRUE(c->startGameArrowObj->activeSelf());
    c->ShowStartArrow(false);
    client.test().Step(3);
    EXPECT_TRUE(c->startGameArrowObj->activeSelf()) << "the hide tween runs";
    client.test().Step(60);
    EXPECT_FALSE(c->startGameArrowObj->activeSelf()) << "the hide tween's end";
    // A show while a hide runs keeps the arrow.
    c->ShowStartArrow(true);
    c->ShowStartArrow(false);
    client.test().Step(3);
    c->ShowStartArrow(true);
    client.test().Step(60);
    EXPECT_TRUE(c->startGameArrowObj->activeSelf());
}

}  // namespace
