/*
 * Loads the first scene and checks the log window in two parts: a logged warning must arrive as
 * the window's newest entry, and a row must show the text and colour of the entry it is given. The
 * rows are driven directly through UpdateContent, so the second part does not depend on what has
 * been logged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "core/scene/SceneLoader.h"
#include "devtools/DebugLogWindow.h"
#include "devtools/LogLabelEntryView.h"
#include "devtools/LogWindow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

}  // namespace

TEST(LogWindow, TheWindowKeepsTheLogAndARowShowsItsEntry) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate("FirstScene"));
    auto* window = Quillory::LogWindow::Get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent(), Core::SceneLoader::Instance()->transform()->GetChild(0));
    EXPECT_EQ(Quillory::LogWindow::Get(), window);  // the same one on later calls

    Engine::Debug::LogWarning("first line\nsecond line");
    ASSERT_FALSE(window->Entries().empty());
    EXPECT_EQ(window->Entries().back().typeOfLog, Quillory::ConsoleLogType::Warning);
    // The message has two lines, and the short text must stop at the line break.
    EXPECT_EQ(window->Entries().back().shortString, "first line");

    // at() throws when there is no row, so the test fails here instead of reading past the end.
    auto* row = window->gameObject()->GetComponentsInChildren<Quillory::LogLabelEntryView>(true).at(0);
    struct Case {
        Quillory::ConsoleLogType type;
        Gui::Color colour;
    };
    for (const Case& c : std::vector<Case>{{Quillory::ConsoleLogType::Error, {1, 0, 0, 1}},
                                           {Quillory::ConsoleLogType::Warning, {1, 0.92f, 0.016f, 1}},
                                           {Quillory::ConsoleLogType::Log, Gui::Color::White()},
                                           {Quillory::ConsoleLogType::None, Gui::Color::White()}}) {
        row->UpdateContent({c.type, "short", "full", ""});
        // Red and green are enough to tell the expected colours apart: (1, 0) for errors, (1,
        // 0.92) for warnings and (1, 1) for the white of Log and None.
        EXPECT_EQ(row->_logEntryType->color().r, c.colour.r);
        EXPECT_EQ(row->_logEntryType->color().g, c.colour.g);
        EXPECT_EQ(row->_logEntryLabel->text(), "short");
    }
}
