/*
 * Checks the path of a log line into the console: colour tags are rewritten as bracket codes, long
 * text is cut, and the window captures the result with its type. It then checks the window's own
 * controls, which are the size steps, the visibility and the filters by type. ConsolePanel
 * supplies a wired window for that last part, while the capture test needs no panel at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/DebugLogWindow.h"
#include "devtools/LogColourTags.h"
#include "devtools/LogOnDisable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/TestWorld.h"

namespace {

using Quillory::LogColourTags;

TEST(LogColourTags, ConvertsKnownNamesInAnyCaseAndStopsAtTheFirstUnknownTag) {
    struct Case {
        const char* name;
        std::string in, out;
        bool error;
    };
    // Conversion goes from left to right and stops at the first tag it cannot resolve, leaving
    // that tag as text and reporting an error. End tags are replaced only if at least one colour
    // was converted: "plain </color>" stays as it is, but in the white and pink row the last end
    // tag becomes [-] although pink stays.
    const std::vector<Case> cases{
        {"red", "a <color=red>word</color> b", "a [FF0000]word[-] b", false},
        {"orange is dark grey", "<color=orange>x</color>", "[373737]x[-]", false},
        {"capitals", "<COLOR=Red>x</COLOR>", "[FF0000]x[-]", false},
        {"two tags", "<color=cyan>a</color><color=lightblue>b</color>", "[00FFFF]a[-][ADD8E6]b[-]", false},
        {"a '>' before the tag", "1 > 0 <color=yellow>y</color>", "1 > 0 [FFFF00]y[-]", false},
        {"a hex name stays", "<color=#ff0000>x</color>", "<color=#ff0000>x</color>", true},
        {"unknown after a known one", "<color=white>a</color> <color=pink>b</color>", "[FFFFFF]a[-] <color=pink>b[-]", true},
        {"a tag without its end", "<color=red", "<color=red", true},
        {"a tag without a name", "<color>x", "<color>x", true},
        {"no tag", "plain </color>", "plain </color>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(LogColourTags::Convert(c.in, &error), c.out);
        EXPECT_EQ(!error.empty(), c.error) << error;
    }
    std::string error;
    LogColourTags::Convert("<color=pink>", &error);
    EXPECT_EQ(error, "Color not presented in dictionary pink");
}

TEST(LogColourTags, CutKeepsAThousandCharactersAndNeverSplitsOne) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const std::string a1000(1000, 'a');
    std::string wide;  // 1001 two-byte characters
    for (int i = 0; i < 1001; ++i) wide += "\xC3\xA9";
    // The limit counts characters, not bytes. The wide text has 2002 bytes in 1001 characters, so
    // it keeps 2000 bytes; counting bytes would keep only 500 of its characters. Text of exactly
    // 1000 characters gets no mark.
    const std::vector<Case> cases{
        {"1000 stay whole", a1000, a1000},
        {"1001 are cut", a1000 + "b", a1000 + " ..."},
        {"two-byte characters count once", wide, wide.substr(0, 2000) + " ..."},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogColourTags::Cut(c.in), c.out);
    }
}

TEST(DebugLogWindow, CapturesConvertedLinesAndATagThatLooksLikeItsOwnErrorDoesNotLoop) {
    Testing::TestWorld tw;
    auto* window = tw.world().CreateGameObject("Console")->AddComponent<Quillory::DebugLogWindow>();
    window->Subscribe();
    Engine::Debug::Log("<color=red>hit</color>");
    // The colour name found here is itself the start of a tag. An error line quoting it would fail
    // to convert in the same way and could raise the next error without end, so exactly two
    // entries must result.
    Engine::Debug::LogWarning("<color=<color>x");
    ASSERT_EQ(window->Entries().size(), 2u);
    EXPECT_EQ(window->Entries()[0].fullString, "[FF0000]hit[-]");
    EXPECT_EQ(window->Entries()[0].typeOfLog, Quillory::ConsoleLogType::Log);
    EXPECT_EQ(window->Entries()[1].typeOfLog, Quillory::ConsoleLogType::Warning);
}

TEST(LogOnDisable, LogsAnErrorEachTimeItsObjectIsDisabled) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("Panel");
    go->AddComponent<Quillory::LogOnDisable>();
    go->SetActive(false);
    go->SetActive(true);
    go->SetActive(false);
    // Two switch-offs give two errors, and the switch-on between them adds none. The text is
    // matched literally, spelling included.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Panel -> disabled. You can read callstack bellow"), 2);
}

}  // namespace

namespace {

// A window with its panel and anchor. The root is inactive while the component is added and its
// panel assigned, so the window finds the panel when the last line activates it.
struct ConsolePanel {
    Testing::TestWorld tw;
    Quillory::DebugLogWindow* window = nullptr;
    Gui::Widget* panel = nullptr;
    ConsolePanel() {
        auto* root = tw.world().CreateGameObject("DebugLogWindow");
        auto* anchor = tw.world().CreateGameObject("Anchor", root->transform());
        auto* go = tw.world().CreateGameObject("Panel", root->transform());
        panel = go->AddComponent<Gui::Widget>();
        panel->bottomAnchor.target = anchor->transform();
        // The offset at size 0; each size step is added to it.
        panel->bottomAnchor.absolute = -100;
        go->SetActive(false);
        root->SetActive(false);
        window = root->AddComponent<Quillory::DebugLogWindow>();
        window->panel = panel;
        root->SetActive(true);
    }
};

TEST(DebugLogWindow, SizeStepsStopAtTheirBoundsAndSetThePanelsBottomOffset) {
    ConsolePanel c;
    EXPECT_EQ(c.window->Size(), 1);
    c.window->SetVisibility();
    EXPECT_TRUE(c.window->Visible());
    EXPECT_TRUE(c.panel->gameObject()->activeSelf());
    // A step is 0.15 of the 768-unit root: 115.
    EXPECT_EQ(c.window->PanelBottomOffset(), -(100 + 115));
    // Starting from size 1, four presses would reach 5 but stop at 3, which gives -(100 + 345) =
    // -445. Five collapses then stop at 0, back at the layout's own -100.
    for (int i = 0; i < 4; ++i) c.window->ExpandPanel();
    EXPECT_EQ(c.window->Size(), 3);
    EXPECT_EQ(c.window->PanelBottomOffset(), -(100 + 3 * 115));
    for (int i = 0; i < 5; ++i) c.window->CollapsePanel();
    EXPECT_EQ(c.window->Size(), 0);
    EXPECT_EQ(c.window->PanelBottomOffset(), -100);
    c.window->SetVisibility();
    EXPECT_FALSE(c.panel->gameObject()->activeSelf());
}

// The mask and the stored flags start out different: the mask is empty while the flags are on.
// Each filter therefore needs two presses before its type is shown.
TEST(DebugLogWindow, TheTypeMaskStartsEmptyAndEachFilterFlipsItsOwnBit) {
    ConsolePanel c;
    EXPECT_EQ(c.window->TypeMask(), 0);
    // The stored flags start on: the first press turns them off, and the mask stays empty.
    c.window->ShowErrors();
    EXPECT_FALSE(c.window->Shows(Quillory::ConsoleLogType::Error));
    c.window->ShowErrors();
    c.window->ShowWarnings();
    c.window->ShowWarnings();
    // Errors and warnings hold one bit each, 6 together. The filter for plain lines was never
    // pressed, so they stay hidden.
    EXPECT_EQ(c.window->TypeMask(), 2 | 4);
    EXPECT_TRUE(c.window->Shows(Quillory::ConsoleLogType::Error));
    EXPECT_FALSE(c.window->Shows(Quillory::ConsoleLogType::Log));
}

}  // namespace
