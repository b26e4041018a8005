/*
 * Applies style maps, from component name to value, to a small view and checks the resulting
 * colours, gradients and textures. A view passes each listed component the value stored under its
 * componentName and resets those the style does not name. A component remembers the look its
 * widget had before the first style, and Reset() brings that back. Colour components parse hex
 * text, while texture components turn a name into a resource path under their folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Sprite.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/styles/UIStyleColor.h"
#include "ui/styles/UIStyleTexture.h"
#include "ui/styles/UIStyleView.h"

using namespace UIStyleSystem;

namespace {

struct Styles : ::testing::Test {
    Testing::TestWorld tw;
    UIStyleView* view = nullptr;
    Gui::Sprite* background = nullptr;
    Gui::Sprite* frame = nullptr;
    UIStyleColor* bgStyle = nullptr;
    UIStyleColor* frameStyle = nullptr;

    void SetUp() override {
        view = Engine::GameObject::Create("OfferView")->AddComponent<UIStyleView>();
        background = Engine::GameObject::Create("Bg", view->transform())->AddComponent<Gui::Sprite>();
        frame = Engine::GameObject::Create("Frame", view->transform())->AddComponent<Gui::Sprite>();
        // A colour other than the default white, so a reset to the saved look cannot be mistaken
        // for a reset to white.
        background->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
        bgStyle = Color(background, "background");
        frameStyle = Color(frame, "frame");
        view->components = {bgStyle, frameStyle};
    }
    // Puts the style component on the widget's own object. The name given here is the key that a
    // UIStyle must use to reach it.
    UIStyleColor* Color(Gui::Widget* w, const char* name) {
        auto* c = w->gameObject()->AddComponent<UIStyleColor>();
        c->widget = w;
        c->componentName = name;
        return c;
    }
};

TEST_F(Styles, UnnamedComponentsReturnToTheirLookSavedBeforeTheFirstStyle) {
    const Gui::Color original = background->color();
    const UIStyle both{{"background", "#FF0000"}, {"frame", "00FF00"}};
    view->Apply(&both);
    // The repeat matters: if the second pass saved the current look again, red would become the
    // original and the later reset would restore red.
    view->Apply(&both);
    EXPECT_EQ(background->color(), Gui::Color(1, 0, 0, 1));
    EXPECT_EQ(frame->color(), Gui::Color(0, 1, 0, 1));
    // The background is not named here, so it is reset rather than left red. The three styles also
    // cover the accepted prefixes: "#", none and "0x".
    const UIStyle onlyFrame{{"frame", "0x0000FF"}};
    view->Apply(&onlyFrame);
    EXPECT_EQ(background->color(), original);
    EXPECT_FALSE(bgStyle->applied());
    EXPECT_EQ(frame->color(), Gui::Color(0, 0, 1, 1));
    view->Apply(nullptr);  // no style resets all
    EXPECT_EQ(frame->color(), Gui::Color::White());
    EXPECT_FALSE(frameStyle->applied());
}

TEST_F(Styles, ColourValuesAndGradients) {
    struct Case {
        std::string value;
        bool result;
        Gui::Color color;
        bool gradient;
    };
    // The last two of eight hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
    const float half = 128.0f / 255.0f;
    // One or two colours give a plain tint from the first. Three give tint, gradient top and
    // gradient bottom in that order, with outer spaces ignored. Text that does not parse returns
    // false and leaves the widget alone.
    const std::vector<Case> cases = {
        {"FF000080;FFFFFF", true, {1, 0, 0, half}, false},
        {" FF0000;FFFFFF;000000 ", true, {1, 0, 0, 1}, true},
        {"", false, {0.1f, 0.2f, 0.3f, 1}, false},
        {"XYZ", false, {0.1f, 0.2f, 0.3f, 1}, false},
    };
    for (const auto& c : cases) {
        // Each case starts from the saved look, so the rejected values are compared with the
        // original colour and not with the previous case's.
        bgStyle->Reset();
        EXPECT_EQ(bgStyle->Apply(c.value), c.result) << c.value;
        EXPECT_NEAR(background->color().r, c.color.r, 1e-6) << c.value;
        EXPECT_NEAR(background->color().a, c.color.a, 1e-6) << c.value;
        EXPECT_EQ(background->applyGradient, c.gradient) << c.value;
        if (c.gradient) {
            EXPECT_EQ(background->gradientTop, Gui::Color::White());
            EXPECT_EQ(background->gradientBottom, Gui::Color::Black());
        }
    }
    // An empty value leaves the flag as it was.
    bgStyle->Apply("00FF00");
    EXPECT_FALSE(bgStyle->Apply(""));
    EXPECT_TRUE(bgStyle->applied());
    bgStyle->Reset();
    EXPECT_FALSE(background->applyGradient);
}

TEST_F(Styles, ViewReportsMissingComponents) {
    // The null entry comes first on purpose: it is reported, and the component after it must still
    // be styled.
    view->components = {nullptr, frameStyle};
    const UIStyle s{{"frame", "00FF00"}};
    view->Apply(&s);
    EXPECT_TRUE(tw.HasLineContaining("Missed component reference in view's list on OfferView"));
    EXPECT_EQ(frame->color(), Gui::Color(0, 1, 0, 1));
    view->components.clear();
    view->Apply(&s);
    EXPECT_TRUE(tw.HasLineContaining("Empty components list in view OfferView!"));
}

TEST_F(Styles, TexturesLoadOnlyPlainNamesFromTheStylesFolder) {
    Testing::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Styles");
    // The resource path has no extension, so "Styles/gold" is served by this gold.json.
    std::ofstream(dir.path() / "Styles" / "gold.json") << "{}";
    tw.world().resources().SetDataRoot(dir.path());
    auto* tex = Engine::GameObject::Create("Tex")->AddComponent<Gui::UITexture>();
    // Kept as a shared pointer so the last check can compare identity: Reset() must return this
    // very texture, not an equal one.
    auto original = std::make_shared<const Gui::Texture>(Gui::Texture{"plain", 4, 4});
    tex->SetMainTexture(original);
    auto* style = tex->gameObject()->AddComponent<UIStyleTexture>();
    style->texture = tex;
    style->resourcesPath = "Styles/";
    EXPECT_TRUE(style->Apply("gold"));
    EXPECT_EQ(tex->mainTexture()->name, "Styles/gold");
    // A name must be a single path element. Parent steps, subfolders, absolute paths and
    // backslashes are refused, and the texture already loaded stays in place.
    for (const char* bad : {"../Secrets/key", "sub/gold", "/etc/passwd", "..", "a\\b"}) {
        EXPECT_FALSE(style->Apply(bad)) << bad;
        EXPECT_EQ(tex->mainTexture()->name, "Styles/gold") << bad;
    }
    // This name is well formed but has no file, so it fails later than the ones above, at loading,
    // and logs the full path.
    EXPECT_FALSE(style->Apply("silver"));
    EXPECT_TRUE(tw.HasLineContaining("Can't load texture by path: Styles/silver"));
    style->Reset();
    EXPECT_EQ(tex->mainTexture(), original);
}

}  // namespace
