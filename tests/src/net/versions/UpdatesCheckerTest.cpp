/*
 * Drives UpdatesChecker without a server by handing replies straight to OnReply, and checks what
 * it publishes, stores and keeps on disk. A stored answer is used at start only if it was saved by
 * the running version, 1.0.7. A different answer clears the old list and stays hidden until all
 * its images are on disk, and only then are the list, the shop version and the stored copy
 * replaced. The image cache is tested on its own at the end, for its paths, size limits and stored
 * list.
 */
#include "VersionsFixture.h"

#include <filesystem>

#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"
#include "platform/engine/Json.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"

using Engine::Json;
using Quillory::UpdatesChecker;
using Quillory::VersionImageCache;

namespace {

// An answer whose changes show the given image URLs.
std::string AnswerWith(const std::vector<std::string>& images, const std::string& shop = "1.2.0") {
    // All changes share the same texts and differ only in the image URL. Equal arguments give
    // equal text, which the tests need when they compare an answer with the stored copy.
    Json chs = Json::array();
    for (const auto& url : images) chs.push_back(Json{{"h", {{"English", "H"}}}, {"d", {{"English", "D"}}}, {"i", url}});
    return Json{{"version", "yes"}, {"shop_version", {{"v", shop}, {"chs", chs}}}}.dump();
}

class UpdatesCheckerTest : public VersionsFixture {
protected:
    void SetUp() override {
        VersionsFixture::SetUp();
        UpdatesChecker::VersionInfoReceived().Add([this] { ++received; }).Detach();
    }
    // The step lets the new component start, and that is when it reads the stored copy. Store()
    // therefore has to be called before Create().
    UpdatesChecker* Create() {
        auto* c = Engine::GameObject::Create("Updates")->AddComponent<UpdatesChecker>();
        tw.Step();
        return c;
    }
    // The request id stands in both the data and the request, as the checker uses it to recognise
    // an answer it has already applied.
    static void Answer(UpdatesChecker* c, const std::string& info, int32_t reqId) {
        auto data = Json{{"req_id", reqId}, {"info", Json::parse(info)}};
        c->OnReply(&data, std::make_shared<Json>(Json{{"req_id", reqId}}));
    }
    // The answer and the version that saved it belong together, since the version decides at start
    // whether the answer may be used.
    void Store(const std::string& answer, const std::string& version) {
        prefs().SetString(UpdatesChecker::kCachedInfoKey, answer);
        prefs().SetString(UpdatesChecker::kCachedAppVersionKey, version);
    }
    int received = 0;
};

TEST_F(UpdatesCheckerTest, EachAnswerIsAppliedOnceThoughItArrivesTwice) {
    auto* c = Create();
    EXPECT_TRUE(UpdatesChecker::IsActualVersion());
    EXPECT_FALSE(UpdatesChecker::IsInfoReceived());
    // The stored copy is compared byte for byte after a round trip through Json, so this text has
    // no spaces and has its keys in sorted order.
    const std::string old = R"({"shop_version":{"v":"1.1.0"},"version":"no"})";
    Answer(c, old, 5);
    Answer(c, old, 5);  // the same reply as the request's callback
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(UpdatesChecker::IsActualVersion());
    EXPECT_TRUE(UpdatesChecker::IsUpdateAvailable());
    EXPECT_EQ(UpdatesChecker::ShopVersion(), "1.1.0");  // no images to wait for
    EXPECT_EQ(prefs().GetStringOrEmpty(UpdatesChecker::kCachedInfoKey), old);
    EXPECT_EQ(prefs().GetStringOrEmpty(UpdatesChecker::kCachedAppVersionKey), "1.0.7");
    // The new id 6 makes this a fresh answer, so the counter goes to 2, while the repeated 5 left
    // it at 1.
    Answer(c, R"({"version":"yes","shop_version":"yes"})", 6);
    EXPECT_EQ(received, 2);
    EXPECT_TRUE(UpdatesChecker::IsActualVersion());
    EXPECT_FALSE(UpdatesChecker::IsUpdateAvailable());

    // An error code is not applied.
    auto error = Json{{"req_id", 7}, {"err_code", 0}};
    // The presence of err_code is enough to refuse the answer, even with the value 0. The request
    // may be null here.
    c->OnReply(&error, nullptr);
    EXPECT_EQ(received, 2);
}

TEST_F(UpdatesCheckerTest, StoredCopyOfAnotherVersionIsClearedAtStartAndItsImagesDeleted) {
    const std::string stored = AnswerWith({"https://img.test/old.png"});
    ASSERT_TRUE(VersionImageCache::Write("https://img.test/old.png", {1, 2, 3}));
    // The copy was saved by 1.0.6 but 1.0.7 is running, so start-up drops both prefs keys and the
    // images that the old answer listed.
    Store(stored, "1.0.6");
    Create();
    EXPECT_TRUE(UpdatesChecker::VersionChanges().empty());
    EXPECT_EQ(prefs().GetStringOrEmpty(UpdatesChecker::kCachedInfoKey), "");
    EXPECT_EQ(prefs().GetStringOrEmpty(UpdatesChecker::kCachedAppVersionKey), "");
    EXPECT_FALSE(VersionImageCache::Exists("https://img.test/old.png"));
    EXPECT_TRUE(VersionImageCache::List().empty());
}

TEST_F(UpdatesCheckerTest, AnswerIdenticalToTheStoredCopyKeepsTheCachedList) {
    const std::string stored = AnswerWith({"https://img.test/a.png"});
    Store(stored, "1.0.7");
    auto* c = Create();
    ASSERT_EQ(UpdatesChecker::VersionChanges().size(), 1u);
    EXPECT_EQ(UpdatesChecker::ShopVersion(), "1.2.0");
    // The text equals the stored copy, so listeners are notified but the list stays as it is. The
    // image a.png is not on disk, so a download would have shown up as a request in flight.
    Answer(c, stored, 3);
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(UpdatesChecker::ImagesReady());
    EXPECT_EQ(Engine::HttpClient::Current().InFlight(), 0u);  // nothing downloaded
    EXPECT_EQ(UpdatesChecker::VersionChanges().size(), 1u);
    EXPECT_EQ(prefs().GetStringOrEmpty(UpdatesChecker::kCachedInfoKey), stored);
}

TEST_F(UpdatesCheckerTest, NewAnswerBecomesVisibleWhenEveryImageIsOnDisk) {
    // An image of an earlier answer that the new one no longer shows.
    ASSERT_TRUE(VersionImageCache::Write("https://img.test/gone.png", {9}));
    ASSERT_TRUE(VersionImageCache::Write("https://img.test/a.png", {1}));
    Store(AnswerWith({"https://img.test/gone.png"}), "1.0.7");
    auto* c = Create();
    ASSERT_EQ(UpdatesChecker::VersionChanges().size(), 1u);
    // Shortens the wait between two looks at the disk, so that the last part of the test ends
    // within its 30 steps.
    UpdatesChecker::S().imagePollSeconds = 0.1f;

    // b is fetched from a port where nothing listens: the download fails and is logged.
    const std::string fresh = AnswerWith({"https://img.test/a.png", "https://127.0.0.1:1/b.png"}, "2.0.0");
    // Of the images on disk, gone.png is deleted because the new answer does not use it, while
    // a.png is kept for reuse. The stored copy is emptied at once and not only when the new one is
    // ready.
    Answer(c, fresh, 4);
    EXPECT_FALSE(UpdatesChecker::ImagesReady());
    EXPECT_TRUE(UpdatesChecker::VersionChanges().empty());  // the cached list was cleared
    EXPECT_EQ(prefs().GetStringOrEmpty(UpdatesChecker::kCachedInfoKey), "");
    EXPECT_FALSE(VersionImageCache::Exists("https://img.test/gone.png"));
    EXPECT_TRUE(VersionImageCache::Exists("https://img.test/a.png"));
    ASSERT_TRUE(tw.StepUntil([] { return Engine::HttpClient::Current().InFlight() == 0; }, 6000));
    // Further steps after the failed download give the checker a chance to report ready too early,
    // with b.png still missing.
    tw.Step(12);
    EXPECT_FALSE(UpdatesChecker::ImagesReady());

    // Writing the file by hand is enough, because readiness depends on the files on disk and not
    // on how the download ended.
    ASSERT_TRUE(VersionImageCache::Write("https://127.0.0.1:1/b.png", {2}));
    ASSERT_TRUE(tw.StepUntil([] { return UpdatesChecker::ImagesReady(); }, 30));
    EXPECT_EQ(UpdatesChecker::VersionChanges().size(), 2u);
    EXPECT_EQ(UpdatesChecker::ShopVersion(), "2.0.0");
    EXPECT_EQ(prefs().GetStringOrEmpty(UpdatesChecker::kCachedInfoKey), fresh);
    // The bytes come from the cached file, so they are the single 2 written above.
    ASSERT_NE(UpdatesChecker::VersionChanges()[1].ImageBytes(), nullptr);
    EXPECT_EQ(*UpdatesChecker::VersionChanges()[1].ImageBytes(), std::vector<uint8_t>{2});
}

TEST_F(UpdatesCheckerTest, ImageCacheStaysInsideItsFolderAndUnderItsCap) {
    const auto folder = std::filesystem::weakly_canonical(dir / "version-images");
    // Dots, escaped dots and a query with a path in it must all lead to a file directly inside the
    // folder, so the parent of the resolved path is compared.
    for (const char* url : {"https://h/../../../etc/passwd", "https://h/a/%2e%2e/b", "https://h/x.png?../../y"}) {
        const auto p = VersionImageCache::PathFor(url);
        ASSERT_FALSE(p.empty()) << url;
        EXPECT_EQ(std::filesystem::weakly_canonical(p).parent_path(), folder) << url;
    }
    // A URL that is not https, or that has no host, gets an empty path, and Write() then refuses
    // it.
    for (const char* url : {"http://h/a.png", "file:///etc/passwd", "https:///a.png", "", "ftp://h/a"}) {
        EXPECT_TRUE(VersionImageCache::PathFor(url).empty()) << url;
        EXPECT_FALSE(VersionImageCache::Write(url, {1})) << url;
    }
    // With these limits 5 bytes are too many for one image, 4 bytes fit, and 3 more would bring
    // the folder to 7, above its cap of 6. Refused images do not appear in List().
    VersionImageCache::S().maxImageBytes = 4;
    VersionImageCache::S().maxTotalBytes = 6;
    EXPECT_FALSE(VersionImageCache::Write("https://h/big", {1, 2, 3, 4, 5}));
    EXPECT_TRUE(VersionImageCache::Write("https://h/one", {1, 2, 3, 4}));
    EXPECT_FALSE(VersionImageCache::Write("https://h/two", {1, 2, 3}));  // the folder would pass its cap
    EXPECT_EQ(VersionImageCache::List(), std::vector<std::string>{"https://h/one"});

    // A corrupt stored list reads as empty, logged.
    Engine::PlayerPrefs::Current().SetString(VersionImageCache::kListKey, "{oops");
    EXPECT_TRUE(VersionImageCache::List().empty());
    EXPECT_TRUE(tw.HasLineContaining("[VersionImageCache.List]"));

    // Without a folder nothing is cached.
    VersionImageCache::SetFolder({});
    // This image was written above, so it is only the missing folder that makes it count as
    // absent.
    EXPECT_FALSE(VersionImageCache::Exists("https://h/one"));
}

}  // namespace
