/*
 * Checks how LogFiles names, trims, writes and resolves log files, working on real temporary
 * folders. The start time is passed in, so the name of the run's file is known beforehand.
 * Constructing the object makes the folder and removes surplus old files, while the run's own file
 * appears only with the first Append.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "devtools/LogFiles.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Quillory::LogFiles;

// tm counts years from 1900 and months from 0, so 11 is December. Minutes and seconds are fixed:
// At(5, 7) becomes "05-12-2026 07.05.09.log".
std::tm At(int day, int hour) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

// n files, the i-th written i minutes after the first.
void MakeFiles(const fs::path& dir, int n) {
    fs::create_directories(dir);
    const auto base = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < n; ++i) {
        const fs::path p = dir / ("old-" + std::to_string(i) + ".log");
        std::ofstream(p) << i;
        // Explicit times keep the ages distinct however fast the loop runs, and starting an hour
        // back keeps them all in the past.
        fs::last_write_time(p, base + std::chrono::minutes(i));
    }
}

TEST(LogFiles, NamesTheRunsFileByItsLocalStartTime) {
    EXPECT_EQ(LogFiles::FileNameFor(At(5, 7)), "05-12-2026 07.05.09.log");
    EXPECT_EQ(LogFiles::FileNameFor(At(25, 23)), "25-12-2026 23.05.09.log");
}

TEST(LogFiles, CreationKeepsTheFifteenNewestFiles) {
    struct Case {
        int present;
        size_t kept;
    };
    // No folder at all, exactly the limit, and five over it. With 20 files old-0 to old-4 are
    // removed, which leaves old-19 down to old-5.
    for (const Case c : {Case{0, 0}, Case{15, 15}, Case{20, 15}}) {
        SCOPED_TRACE(c.present);
        Testing::TestWorld tw;
        Testing::TempDir tmp{"quil-logfiles"};
        const fs::path dir = tmp.path() / "logs" / "websocket";
        if (c.present) MakeFiles(dir, c.present);
        LogFiles files(dir, At(1, 1));
        EXPECT_TRUE(fs::is_directory(dir));
        const auto names = files.FileNamesNewestFirst();
        ASSERT_EQ(names.size(), c.kept);
        if (c.present == 20) {
            EXPECT_EQ(names.front(), "old-19.log");
            EXPECT_EQ(names.back(), "old-5.log");
        }
    }
}

TEST(LogFiles, EntriesAreSeparatedByTwoEmptyLinesAndOnlyPlainNamesResolve) {
    Testing::TestWorld tw;
    Testing::TempDir tmp{"quil-logfiles"};
    LogFiles files(tmp.path() / "ws", At(2, 3));
    ASSERT_TRUE(files.Append("one"));
    ASSERT_TRUE(files.Append("two"));
    std::ifstream in(files.FilePath());
    std::stringstream text;
    text << in.rdbuf();
    // Each entry ends with three line breaks, the last one included: one closes its line and two
    // make the empty lines.
    EXPECT_EQ(text.str(), "one\n\n\ntwo\n\n\n");
    EXPECT_EQ(files.PathOf("02-12-2026 03.05.09.log"), files.FilePath());
    EXPECT_FALSE(files.PathOf("missing.log"));
    // This path leads to the file that does exist, so it is refused for its form and not for a
    // missing target.
    EXPECT_FALSE(files.PathOf("../ws/02-12-2026 03.05.09.log"));
    EXPECT_FALSE(files.PathOf(""));
}

TEST(LogFiles, AFolderThatCannotBeMadeIsLoggedNotThrown) {
    Testing::TestWorld tw;
    Testing::TempDir tmp{"quil-logfiles"};
    // A regular file stands where the parent folder would be, so creating "ws" beneath it must
    // fail.
    std::ofstream(tmp.path() / "file") << "x";
    LogFiles files(tmp.path() / "file" / "ws", At(2, 3));
    EXPECT_FALSE(files.Append("lost"));
    EXPECT_TRUE(tw.HasLineContaining("[LogFiles] cannot create"));
}

}  // namespace
