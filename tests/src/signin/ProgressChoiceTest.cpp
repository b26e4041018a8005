/*
 * Drives the choice between local and server progress from the question of whether it is needed to
 * the callback of the chosen side, then checks the nickname cleaning used for the other player's
 * name. The fixture replaces the resolver's two hooks with its own fields, so a test decides the
 * bound id and the server's slots without a network. A choice is started, frames are stepped until
 * its window appears, the window is answered, and frames are stepped again until the resolver
 * stops running.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "support/TestWorld.h"
#include "ui/choice/ChooseProgressWindow.h"
#include "ui/choice/GameProgressView.h"
#include "core/tools/NicknameText.h"
#include "ui/choice/ProgressConflictResolver.h"

using Quillory::ChooseProgressWindow;
using Quillory::ProgressChoise;
using Quillory::ProgressConflictResolver;

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

class ProgressChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        ASSERT_TRUE(Quillory::Storager::TryInitialize(
            Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        parent = Engine::GameObject::Create("BannerPoint")->transform();
        // The hooks read the fixture's fields when called, so a test can change `bound` or
        // `serverSlots` after SetUp and the next call sees the new value.
        ProgressConflictResolver::GetHooks().boundPlayerId = [this] { return bound; };
        ProgressConflictResolver::GetHooks().requestProgress = [this](const std::string&) {
            // The task is already completed when returned, so the flow gets its slots without
            // waiting for a reply.
            return Engine::Task<Engine::Json>::FromResult(serverSlots);
        };
        Quillory::MyPlayerInfo::SetPlayerId("A");
    }

    // Runs one choice to its end; `pick` acts on the shown window.
    void Choose(const std::string& current, const std::string& other,
                const std::function<void(ChooseProgressWindow&)>& pick) {
        ProgressConflictResolver::StartChoice(current, other, [this] { ++locals; }, [this] { ++servers; },
                                              ProgressChoise::All, parent);
        // The window does not have to exist as soon as StartChoice returns, so frames are stepped
        // until it does.
        ASSERT_TRUE(tw.StepUntil([] { return ChooseProgressWindow::Instance() != nullptr; }, 10));
        pick(*ChooseProgressWindow::Instance());
        // The pick only answers the window. The flow must also finish, or the next choice would be
        // started while this one still runs and be ignored.
        ASSERT_TRUE(tw.StepUntil([] { return !ProgressConflictResolver::IsRunning(); }, 10));
    }

    // Clicks the template's own button.
    void Press(ChooseProgressWindow& w, const std::string& button) {
        Engine::Transform* t = w.transform()->Find(button);
        Gui::Button* b = t ? t->gameObject()->GetComponent<Gui::Button>() : nullptr;
        ASSERT_NE(b, nullptr) << button;
        b->Click();
        // Catches a button that exists in the template but has no handler bound to it, which Click
        // alone would not reveal.
        EXPECT_FALSE(tw.HasLineContaining("nothing answers")) << button;
    }

    Testing::TestWorld tw;
    Engine::Transform* parent = nullptr;
    std::string bound;
    Engine::Json serverSlots = Engine::Json::object();
    // Count how often the local and the server callback ran, so that a missing call and a repeated
    // one both show.
    int locals = 0;
    int servers = 0;
};

}  // namespace

TEST_F(ProgressChoiceTest, NeedsChoiceMatrix) {
    struct Row {
        const char* name;
        std::string own, bound;
        bool expected;
    };
    // Before any choice.
    for (const Row& r : std::vector<Row>{{"no bound id", "A", "", false},
                                         {"bound id is the own id", "A", "A", false},
                                         {"another bound id", "A", "B", true}}) {
        SCOPED_TRACE(r.name);
        Quillory::MyPlayerInfo::SetPlayerId(r.own);
        bound = r.bound;
        EXPECT_EQ(ProgressConflictResolver::NeedsChoice(), r.expected);
    }
    // While the flow runs and its window is shown.
    Quillory::MyPlayerInfo::SetPlayerId("A");
    bound = "B";
    ProgressConflictResolver::StartChoice("A", "B", nullptr, nullptr, ProgressChoise::All, parent);
    // The ids still differ here, A against B, so only the running flow can make the answer false.
    // The same holds once the window is shown.
    EXPECT_FALSE(ProgressConflictResolver::NeedsChoice());
    ASSERT_TRUE(tw.StepUntil([] { return ChooseProgressWindow::IsShown(); }, 10));
    EXPECT_FALSE(ProgressConflictResolver::NeedsChoice());
    ChooseProgressWindow::Instance()->U_ChooseLocalClick();
    ASSERT_TRUE(tw.StepUntil([] { return !ProgressConflictResolver::IsRunning(); }, 10));
    // After the pair (A, B) is settled, in either order, and for another pair.
    for (const Row& r : std::vector<Row>{{"settled pair", "A", "B", false},
                                         {"settled pair reversed", "B", "A", false},
                                         {"another pair", "A", "C", true}}) {
        SCOPED_TRACE(r.name);
        Quillory::MyPlayerInfo::SetPlayerId(r.own);
        bound = r.bound;
        EXPECT_EQ(ProgressConflictResolver::NeedsChoice(), r.expected);
    }
}

TEST_F(ProgressChoiceTest, ThePickRunsItsActionAndCancelCountsAsLocal) {
    struct Row {
        const char* name;
        std::function<void(ChooseProgressWindow&)> pick;
        int locals, servers;
    };
    // The first two rows press the window's real buttons. The cancel row has to make the window
    // closable first, because U_Close has no effect on it during the flow.
    const std::vector<Row> rows = {
        {"local", [this](ChooseProgressWindow& w) { Press(w, "ChooseLocal"); }, 1, 0},
        {"server", [this](ChooseProgressWindow& w) { Press(w, "ChooseServer"); }, 0, 1},
        {"cancel", [](ChooseProgressWindow& w) { w.SetClosable(true); w.U_Close(); }, 1, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // All rows share one fixture, so the counts start again from zero for each.
        locals = servers = 0;
        // The row's name makes the other id unique, as in "Blocal" and "Bserver", so no row meets
        // a pair that an earlier one has settled.
        Choose("A", std::string("B") + r.name, r.pick);
        EXPECT_EQ(locals, r.locals);
        EXPECT_EQ(servers, r.servers);
        EXPECT_FALSE(ChooseProgressWindow::IsShown());
        EXPECT_EQ(ProgressConflictResolver::LastDecided(), std::make_pair(std::string("A"), std::string("B") + r.name));
    }
}

TEST_F(ProgressChoiceTest, TheBackButtonCannotCancelDuringTheFlowAndASecondStartIsIgnored) {
    ProgressConflictResolver::StartChoice("A", "B", [this] { ++locals; }, nullptr, ProgressChoise::Game, parent);
    // Both starts count into `locals`, so a final count of 1 and a last decided id of "B" together
    // show that the second start neither replaced the first nor queued behind it.
    ProgressConflictResolver::StartChoice("A", "C", [this] { ++locals; }, nullptr, ProgressChoise::Game, parent);
    ASSERT_TRUE(tw.StepUntil([] { return ChooseProgressWindow::IsShown(); }, 10));
    auto* w = ChooseProgressWindow::Instance();
    EXPECT_EQ(w->Kind(), ProgressChoise::Game);
    w->U_Close();  // not closable while the flow runs
    // Leaves time for a delayed close to take effect before the window is expected to be still
    // there.
    tw.Step(3);
    EXPECT_TRUE(ChooseProgressWindow::IsShown());
    EXPECT_EQ(locals, 0);
    w->U_ChooseLocalClick();
    ASSERT_TRUE(tw.StepUntil([] { return !ProgressConflictResolver::IsRunning(); }, 10));
    EXPECT_EQ(locals, 1);
    EXPECT_EQ(ProgressConflictResolver::LastDecided().second, "B");
}

TEST_F(ProgressChoiceTest, TheOtherNicknameIsShownWithoutMarkup) {
    // With the colour, bold and link tags removed, and the space between the words kept, this name
    // reads "Evil Cat!".
    serverSlots = {{"1", {{"n", "[ff0000]Evil[-] [b]Cat[/b][url=http://x]![/url]"}}}};
    ProgressConflictResolver::StartChoice("A", "B", nullptr, nullptr, ProgressChoise::All, parent);
    ASSERT_TRUE(tw.StepUntil([] { return ChooseProgressWindow::IsShown(); }, 10));
    // The window holds the view under a more general type, and the labels belong to
    // GameProgressView. The cast gives null for any other view, which is asserted before use.
    auto* view = dynamic_cast<Quillory::GameProgressView*>(ChooseProgressWindow::Instance()->ServerProgressView.Get());
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->_nickLabels.empty());
    EXPECT_EQ(view->_nickLabels[0]->text(), "Evil Cat!");
    EXPECT_EQ(view->_userIdLabels[0]->text(), "ID-B");
    ChooseProgressWindow::Instance()->U_ChooseLocalClick();
}

TEST(NicknameText, StripsEveryToolkitTagAndOnlyThose) {
    // Bracketed hex runs of 2, 6 or 8 digits count as tags, while the 5 digits of [12345], the
    // unknown word and the unclosed bracket stay as text. In the nested case, removing the inner
    // [ff0000] leaves "[ff0000]nested", which must be stripped again to give "nested".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[ff0000]Red[-]", "Red"},
        {"[FF0000AA]Alpha", "Alpha"},
        {"[80]half", "half"},
        {"[b]B[/b][i]I[/i][u]U[/u][s]S[/s][sub]x[/sub][sup]y[/sup][c]c[/c]", "BIUSxyc"},
        {"[url=http://evil]click[/url]", "click"},
        {"[[ff0000]ff0000]nested", "nested"},  // a removed tag must not assemble a new one
        {"[notatag] [12345] a[b", "[notatag] [12345] a[b"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Quillory::NicknameText::StripMarkup(in), out) << in;
}
