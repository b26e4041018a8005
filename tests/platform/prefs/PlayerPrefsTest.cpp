/*
 * Checks that stored preferences keep their types and reach the SQLite file at the right moments:
 * at the end of a frame, at once while paused, on quit and when the world is destroyed. Tests
 * change values through the current world's PlayerPrefs, then look at the file through a separate
 * connection or reopen it in a new world, so what they see has left memory. Further tests feed it
 * a garbage file, rows it cannot use and a process killed mid-run. The last test is separate and
 * checks the order in which the data folder is chosen.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "PrefsTestDir.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsDatabase.h"
#include "support/TestWorld.h"

using Engine::PlayerPrefs;
using Engine::PrefsDatabase;
using Engine::PrefValue;

namespace {
// What a second connection finds committed in the file.
std::map<std::string, PrefValue> Committed(const std::filesystem::path& file) {
    PrefsDatabase db;
    std::string error;
    std::filesystem::path moved;
    std::map<std::string, PrefValue> rows;
    // An empty map can mean no rows or a file that did not open, so a check for absence alone
    // cannot tell the two apart.
    if (db.Open(file, error, moved) != PrefsDatabase::OpenResult::Opened) return rows;
    db.Load([&](std::string k, PrefValue v) { rows.emplace(std::move(k), std::move(v)); }, [](const std::string&) {});
    return rows;
}
}  // namespace

TEST(PlayerPrefsTest, TypedValuesInMemory) {
    Testing::TestWorld tw;
    auto& p = PlayerPrefs::Current();
    p.SetInt("i", -7);
    p.SetFloat("f", 0.25f);
    // The explicit length 3 keeps the zero byte and the b after it; built from the bare literal,
    // the string would stop at "a".
    p.SetString("s", std::string("a\0b", 3));
    EXPECT_EQ(p.GetInt("i"), -7);
    EXPECT_EQ(p.GetFloat("f"), 0.25f);
    EXPECT_EQ(p.GetString("s"), std::string("a\0b", 3));
    // Another type under the key reads as the default; setting a new type replaces the entry.
    EXPECT_EQ(p.GetInt("s", 5), 5);
    EXPECT_EQ(p.GetString("i", "d"), "d");
    p.SetString("i", "now text");
    EXPECT_EQ(p.GetInt("i", 1), 1);
    EXPECT_TRUE(p.HasKey("i"));
    p.DeleteKey("i");
    EXPECT_FALSE(p.HasKey("i"));
    p.DeleteAll();
    EXPECT_EQ(p.Count(), 0u);
    EXPECT_EQ(p.GetFloat("f", 2.0f), 2.0f);
}

TEST(PlayerPrefsTest, CommitsAtTheEndOfAFrameThatChangedSomething) {
    // Declared before the world, so the world is destroyed first, while the directory object still
    // exists.
    PrefsTestDir dir;
    Testing::TestWorld tw;
    auto& p = PlayerPrefs::Current();
    ASSERT_TRUE(p.Open(dir.File()));
    p.SetInt("a", 1);
    p.SetString("b", "x");
    // Both values are readable through p by now, but no Step has run, so the second connection
    // must find nothing.
    EXPECT_TRUE(Committed(dir.File()).empty());
    tw.Step();
    EXPECT_EQ(p.PendingChanges(), 0u);
    auto rows = Committed(dir.File());
    EXPECT_EQ(std::get<int32_t>(rows.at("a")), 1);
    EXPECT_EQ(std::get<std::string>(rows.at("b")), "x");
    p.DeleteKey("a");
    tw.Step();
    EXPECT_EQ(Committed(dir.File()).count("a"), 0u);
    // A clear and a set within one frame must be committed in that order: b goes, and c, set
    // afterwards, is the single row left.
    p.DeleteAll();
    p.SetFloat("c", 1.5f);
    tw.Step();
    rows = Committed(dir.File());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<float>(rows.at("c")), 1.5f);
}

TEST(PlayerPrefsTest, WhilePausedEveryChangeIsCommittedAtOnce) {
    PrefsTestDir dir;
    Testing::TestWorld tw;
    auto& p = PlayerPrefs::Current();
    ASSERT_TRUE(p.Open(dir.File()));
    p.SetInt("before", 1);
    // Pausing itself commits what is pending: "before" reaches the file without a Step.
    tw.world().SetApplicationPause(true);
    EXPECT_EQ(Committed(dir.File()).count("before"), 1u);
    p.SetInt("during", 2);
    EXPECT_EQ(Committed(dir.File()).count("during"), 1u);
    tw.world().SetApplicationPause(false);
    p.SetInt("after", 3);
    EXPECT_EQ(Committed(dir.File()).count("after"), 0u);
    tw.world().Quit();
    EXPECT_EQ(Committed(dir.File()).count("after"), 1u);
}

TEST(PlayerPrefsTest, ValuesSurviveARestartOfTheWorld) {
    PrefsTestDir dir;
    {
        Testing::TestWorld tw;
        auto& p = PlayerPrefs::Current();
        ASSERT_TRUE(p.Open(dir.File()));
        p.SetInt("int", 42);
        p.SetFloat("float", -3.75f);
        p.SetString("text", "héllo");
        p.SetString("gone", "x");
        tw.Step();
        p.DeleteKey("gone");
        p.SetInt("int", 43);  // changed after the last frame: committed when the world goes away
    }
    Testing::TestWorld tw;
    auto& p = PlayerPrefs::Current();
    // Open must merge the file's rows under values already set, so the stored "héllo" does not
    // replace this one while the other keys load.
    p.SetString("text", "set before open wins");
    ASSERT_TRUE(p.Open(dir.File()));
    EXPECT_EQ(p.GetInt("int"), 43);
    EXPECT_EQ(p.GetFloat("float"), -3.75f);
    EXPECT_EQ(p.GetString("text"), "set before open wins");
    EXPECT_FALSE(p.HasKey("gone"));
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

TEST(PlayerPrefsTest, CorruptDatabaseIsMovedAsideAndReplaced) {
    PrefsTestDir dir;
    const std::string garbage(4096, 'Z');
    std::ofstream(dir.File(), std::ios::binary) << garbage;
    Testing::TestWorld tw;
    auto& p = PlayerPrefs::Current();
    ASSERT_TRUE(p.Open(dir.File()));
    ASSERT_EQ(tw.Lines(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(tw.HasLineContaining("could not be read"));
    int moved = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        // Searching from position 0 backwards can match just at the start, which makes this a
        // prefix test. Files ending in .sqlite3-wal are left out of the count.
        if (e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0 &&
            e.path().extension() != ".sqlite3-wal") {
            std::ifstream in(e.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
            ++moved;
        }
    }
    EXPECT_EQ(moved, 1);
    p.SetInt("fresh", 1);
    tw.Step();
    EXPECT_EQ(Committed(dir.File()).count("fresh"), 1u);
}

TEST(PlayerPrefsTest, RowsOfUnknownFormAreSkippedWithAWarning) {
    PrefsTestDir dir;
    {
        Testing::TestWorld tw;
        auto& p = PlayerPrefs::Current();
        ASSERT_TRUE(p.Open(dir.File()));
        p.SetInt("good", 1);
    }
    // The inner scope has ended the first world, so "good" is committed before this raw connection
    // adds its rows.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File().c_str(), &db), SQLITE_OK);
    // Each row fails differently: type 9 is unknown, 99999999999 is past the int32_t limit of
    // 2147483647, and type 2 is paired with an integer it does not accept. Each costs one warning,
    // and "good" still loads.
    sqlite3_exec(db,
                 "INSERT INTO prefs VALUES('weird', 9, 'x'), ('huge', 0, 99999999999), ('wrongtype', 2, 5)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Testing::TestWorld tw;
    auto& p = PlayerPrefs::Current();
    ASSERT_TRUE(p.Open(dir.File()));
    EXPECT_EQ(p.GetInt("good"), 1);
    EXPECT_EQ(p.Count(), 1u);
    EXPECT_EQ(tw.Lines(Engine::LogType::Warning).size(), 3u);
}

TEST(PlayerPrefsTest, InMemoryDatabaseTakesCommits) {
    Testing::TestWorld tw;
    auto& p = PlayerPrefs::Current();
    ASSERT_TRUE(p.OpenInMemory());
    p.SetInt("k", 1);
    EXPECT_EQ(p.PendingChanges(), 1u);
    tw.Step();
    EXPECT_EQ(p.PendingChanges(), 0u);
    // Nothing is pending here, and a save must still pass without logging an error.
    p.Save();
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

// A client killed mid-run keeps everything committed up to its last completed frame.
TEST(PlayerPrefsDurabilityTest, KilledProcessKeepsEveryCompletedFrame) {
    PrefsTestDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        Engine::World world;
        Engine::World::Scope scope(world);
        world.Log().console = false;
        auto& p = world.Get<PlayerPrefs>();
        // _exit skips destructors and exit handlers, so the child neither destroys its copy of dir
        // nor runs on into the test runner.
        if (!p.Open(dir.File())) _exit(3);
        for (int32_t i = 0; i < 100000; ++i) {
            p.SetInt("frame", i);
            p.SetString("k" + std::to_string(i), std::string(200, 'v'));
            world.Step();
            // Written after Step returns, so a number in the pipe stands for a finished frame.
            // Four bytes fit in one atomic pipe write, so the parent never reads half a number.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
        _exit(0);
    }
    // While the parent held this end open, the read loop after the kill would never see end of
    // file and would block forever.
    close(fds[1]);
    int32_t last = -1, v = 0;
    while (last < 40 && read(fds[0], &v, sizeof v) == sizeof v) last = v;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (read(fds[0], &v, sizeof v) == sizeof v) last = v;  // frames reported before the kill landed
    close(fds[0]);
    ASSERT_GE(last, 40);

    Testing::TestWorld tw;
    auto& p = PlayerPrefs::Current();
    ASSERT_TRUE(p.Open(dir.File()));
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
    // The child may commit a frame and die before reporting it: with last at 57, the file may
    // already hold 58.
    EXPECT_GE(p.GetInt("frame", -1), last);
    for (int32_t i = 0; i <= last; ++i) ASSERT_TRUE(p.HasKey("k" + std::to_string(i))) << i;
}

TEST(DataFolderTest, FlagThenEnvironmentThenXdgThenHome) {
    const char* names[] = {"QUILLORY_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::map<std::string, std::string> saved;
    for (const char* n : names) {
        // Copied into a string because later setenv calls may invalidate the pointer. A variable
        // that was unset gets no entry, which tells the closing loop to unset it again.
        if (const char* v = std::getenv(n)) saved[n] = v;
    }
    setenv("HOME", "/home/u", 1);
    setenv("XDG_DATA_HOME", "/xdg", 1);
    setenv("QUILLORY_DATA_DIR", "/env/dir", 1);
    EXPECT_EQ(Engine::DataFolder::Resolve("/flag"), "/flag");
    EXPECT_EQ(Engine::DataFolder::Resolve(), "/env/dir");
    unsetenv("QUILLORY_DATA_DIR");
    EXPECT_EQ(Engine::DataFolder::Resolve(), "/xdg/quillory");
    // A relative XDG path is passed over, giving the same result as having none.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Engine::DataFolder::Resolve(), "/home/u/.local/share/quillory");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Engine::DataFolder::Resolve(), "/home/u/.local/share/quillory");
    for (const char* n : names) {
        if (saved.count(n)) {
            setenv(n, saved[n].c_str(), 1);
        } else {
            unsetenv(n);
        }
    }
}
