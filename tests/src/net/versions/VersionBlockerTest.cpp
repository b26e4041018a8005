/*
 * Tests how VersionBlocker compares versions and how long a block lasts. The blocked version is
 * kept in the prefs: at start a block left by an older version is dropped, and after that the
 * answers applied by UpdatesChecker set or clear it.
 */
#include "VersionsFixture.h"

#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"

using Engine::Json;
using Quillory::UpdatesChecker;
using Quillory::VersionBlocker;

namespace {

TEST(VersionBlockerStaleTest, OlderOrUnreadableVersionsAreStale) {
    // The running version is 1.0.7.
    struct Case {
        const char* text;
        bool stale;
    };
    for (const Case& c : {Case{"", false}, Case{"1.0.7", false}, Case{"1.0.7.0", false}, Case{"1.1", false},
                          Case{"2.0.0", false}, Case{"1.0.6", true}, Case{"1.0", true}, Case{"0.9.9.9", true},
                          Case{"1", true}, Case{"1.0.x", true}, Case{"1.0.7.0.1", true}, Case{"-1.0", true}}) {
        EXPECT_EQ(VersionBlocker::IsStale(c.text), c.stale) << c.text;
    }
}

class VersionBlockerTest : public VersionsFixture {
protected:
    void Answer(bool current) {
        auto data = Json{{"info", {{"version", current ? "yes" : "no"}, {"shop_version", "yes"}}}};
        // Each answer needs a new id, because the checker ignores a repeated one.
        checker->OnReply(&data, std::make_shared<Json>(Json{{"req_id", ++reqId}}));
    }
    void Create() {
        auto* go = Engine::GameObject::Create("Versions");
        checker = go->AddComponent<UpdatesChecker>();
        go->AddComponent<VersionBlocker>();
        tw.Step();
    }
    UpdatesChecker* checker = nullptr;
    int32_t reqId = 0;
};

TEST_F(VersionBlockerTest, BlockOfAnOlderVersionIsClearedAtStart) {
    // The key has to be written before Create(), since the step in there runs the start-up check.
    prefs().SetString(VersionBlocker::kBlockedKey, "1.0.6");
    Create();
    EXPECT_FALSE(VersionBlocker::IsBlocked());
}

TEST_F(VersionBlockerTest, BlockOfThisVersionLastsUntilTheServerSaysCurrent) {
    prefs().SetString(VersionBlocker::kBlockedKey, "1.0.7");
    Create();
    EXPECT_TRUE(VersionBlocker::IsBlocked());
    Answer(false);
    EXPECT_EQ(prefs().GetStringOrEmpty(VersionBlocker::kBlockedKey), "1.0.7");
    Answer(true);
    EXPECT_FALSE(VersionBlocker::IsBlocked());
    // A cleared block is no lasting pass: the next "no" stores the running version again.
    Answer(false);
    EXPECT_EQ(prefs().GetStringOrEmpty(VersionBlocker::kBlockedKey), "1.0.7");
}

}  // namespace
