/*
 * Drives the HTTP client against a local server and checks what arrives there, how failures are
 * reported and how requests are called off. Completions are expected while the test world steps,
 * not within Send, so the fixture sends a request and then steps until its callback has run. The
 * abort test uses the client directly because it needs several requests in flight at once.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Json.h"
#include "platform/http/HttpClient.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::Json;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(server.Port()) + path; }
    // Sends and steps in real time until the completion; counts completions.
    std::optional<HttpResponse> Run(HttpRequest request) {
        std::optional<HttpResponse> got;
        HttpClient::Current().Send(std::move(request), [&](const HttpResponse& r) {
            // A second completion during the stepping would find the value already set and fail
            // here.
            EXPECT_FALSE(got.has_value());
            got = r;
        });
        EXPECT_FALSE(got.has_value());  // never inside Send
        Testing::StepRealtimeUntil(tw, [&] { return got.has_value(); });
        return got;
    }
    static Json Echo(const HttpResponse& r) { return Json::parse(r.Text()); }

    Testing::TestWorld tw;
    Testing::DevServer server;
};

TEST_F(HttpClientTest, GetHeadAndPostReachTheServerWithTheirBodiesAndHeaders) {
    ASSERT_TRUE(server.Running());
    auto get = Run(HttpRequest::Get(Url("/http-test/echo")));
    ASSERT_TRUE(get && get->IsSuccess());
    EXPECT_EQ(Echo(*get)["method"], "GET");

    auto head = Run(HttpRequest::Head(Url("/http-test/echo")));
    ASSERT_TRUE(head && head->hasResponse);
    EXPECT_EQ(head->status, 200);
    // A HEAD answer carries no body, so there is no echo to parse as for the other methods.
    EXPECT_TRUE(head->body.empty());

    auto bytes = HttpRequest::PostBytes(Url("/http-test/echo"), {0, 1, 2, 255}, "application/json");
    // These two settings show up at the server as the connection and cache-control headers checked
    // below.
    bytes.keepAlive = false;
    bytes.disableCache = true;
    auto post = Run(std::move(bytes));
    ASSERT_TRUE(post && post->IsSuccess());
    const auto echo = Echo(*post);
    EXPECT_EQ(echo["method"], "POST");
    // The server echoes the body in Base64, which lets bytes that are not text travel in JSON: 0,
    // 1, 2 become AAEC and the lone 255 becomes /w==.
    EXPECT_EQ(echo["body"], "AAEC/w==");
    EXPECT_EQ(echo["headers"]["content-type"], "application/json");
    EXPECT_EQ(echo["headers"]["cache-control"], "no-cache");
    EXPECT_EQ(echo["headers"]["connection"], "close");

    auto form = Run(HttpRequest::PostForm(Url("/http-test/echo"), {{"muid", "a b"}, {"events", "[1,&2]"}}));
    ASSERT_TRUE(form && form->IsSuccess());
    EXPECT_EQ(Echo(*form)["headers"]["content-type"], "application/x-www-form-urlencoded");
    // The & inside the value is escaped as %26, so it can't be taken for the separator between two
    // fields.
    EXPECT_EQ(Echo(*form)["body"], "bXVpZD1hK2ImZXZlbnRzPSU1QjElMkMlMjYyJTVE");  // muid=a+b&events=%5B1%2C%262%5D
}

TEST_F(HttpClientTest, StatusesTimeOutsRefusalsAndForeignSchemes) {
    ASSERT_TRUE(server.Running());
    auto missing = Run(HttpRequest::Get(Url("/http-test/status/404")));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->hasResponse);
    EXPECT_FALSE(missing->IsSuccess());
    EXPECT_EQ(missing->status, 404);

    auto slow = HttpRequest::Get(Url("/http-test/slow/3000"));
    // Runs out while the server is still holding its answer back, so the result is a timeout with
    // no status.
    slow.timeoutSeconds = 0.3;
    auto late = Run(std::move(slow));
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->hasResponse);
    EXPECT_TRUE(late->timedOut);

    auto refused = Run(HttpRequest::Get("http://127.0.0.1:1/"));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->hasResponse);

    // A scheme other than HTTP still completes, but without a response, so local files can't be
    // read this way.
    auto file = Run(HttpRequest::Get("file:///etc/hostname"));
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->hasResponse);
}

TEST_F(HttpClientTest, AbortAllReportsEachRequestOnceAtTheNextDrain) {
    ASSERT_TRUE(server.Running());
    auto& http = HttpClient::Current();
    int aborted = 0, other = 0;
    for (int i = 0; i < 3; ++i) {
        http.Send(HttpRequest::Get(Url("/http-test/slow/1500")), [&](const HttpResponse& r) { ++(r.aborted ? aborted : other); });
    }
    // Its callback must never run; if it did, it would raise the same counter as an answer that
    // was not aborted.
    const uint64_t cancelled = http.Send(HttpRequest::Get(Url("/http-test/slow/100")), [&](const HttpResponse&) { ++other; });
    http.Cancel(cancelled);
    // Cancel takes effect at once: four were sent, three remain.
    EXPECT_EQ(http.InFlight(), 3u);
    http.AbortAll();
    EXPECT_EQ(aborted, 0);  // not inside the call
    tw.Step();
    EXPECT_EQ(aborted, 3);
    // Waits past the time the slow answers would have come, so a late one would show up as an
    // extra callback.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(1800));
    EXPECT_EQ(aborted, 3);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(http.InFlight(), 0u);
}

}  // namespace
