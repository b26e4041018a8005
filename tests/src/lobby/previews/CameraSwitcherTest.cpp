/*
 * Raises the lobby's static slide events by hand and reads the enabled flags of two preview
 * cameras. Scrolling switches the cameras on, and the slide that then becomes current decides
 * whether they stay on.
 */
#include <gtest/gtest.h>

#include "lobby/LobbyController.h"
#include "lobby/previews/CameraSwitcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"
#include "ui/input/Slide.h"

namespace {

using Quillory::Lobby::LobbyController;

TEST(CameraSwitcherTest, PreviewsRenderWhileSlidesMoveAndOnlyOnTheCheckedSlide) {
    Testing::TestWorld tw;
    auto* a = tw.world().CreateGameObject("PreviewA")->AddComponent<Render::Camera>();
    auto* b = tw.world().CreateGameObject("PreviewB")->AddComponent<Render::Camera>();
    auto* go = tw.world().CreateGameObject("Switcher");
    auto* switcher = go->AddComponent<Quillory::CameraSwitcher>();
    // The null entry stands for an empty slot in the list, which the switcher has to step over.
    switcher->previewCameras = {a, b, nullptr};
    switcher->checkWidgetName = "CharactersPanel";
    tw.Step();

    // Each slide object has the same name; what tells them apart is the name of the child, matched
    // against checkWidgetName.
    auto slide = [&](const char* child) {
        auto* s = tw.world().CreateGameObject("Slide")->AddComponent<Quillory::UI::Slide>();
        tw.world().CreateGameObject(child, s->transform());
        return s;
    };
    auto* shop = slide("ShopPanel");
    auto* characters = slide("CharactersPanel");
    LobbyController::CurrentSlideChanged().Raise(shop);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    LobbyController::SlidesScrolling().Raise();
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(b->enabled());
    LobbyController::CurrentSlideChanged().Raise(characters);
    EXPECT_TRUE(a->enabled());
    // No current slide counts as not being on the checked one.
    LobbyController::CurrentSlideChanged().Raise(nullptr);
    EXPECT_FALSE(a->enabled());

    // Destroyed, it hears the lobby no more.
    tw.world().Destroy(go);
    tw.Step();
    // The camera was left off above, so a switcher still listening would turn it on here.
    LobbyController::SlidesScrolling().Raise();
    EXPECT_FALSE(a->enabled());
}

}  // namespace
