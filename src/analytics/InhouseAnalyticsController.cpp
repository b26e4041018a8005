/*
 * Applies the remote configuration and posts queued analytics records from a coroutine loop that
 * OnEnable starts and a cancel flag stops. Each round waits for the delay, for a queued record and
 * for the enabled flag, server time and player id; it then stamps the records, posts them and
 * removes those that were accepted. The delay, address and failure count are per-world statics
 * shared by the loop and the configuration code, so new settings are picked up without restarting
 * the loop. Delay and address are also kept in the player prefs.
 */
#include "analytics/InhouseAnalyticsController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/platform/StorePlatform.h"
#include "core/platform/VersionController.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/ZenithTime.h"
#include "net/config/ConfigSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/analytics/InhouseEventFields.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Analytics {

using Engine::Json;
using F = InhouseEventFields;

namespace {

// A whole number from a JSON number or decimal text.
std::optional<int64_t> WholeNumber(const Json& value) {
    if (value.is_number_integer()) {
        // Larger unsigned values would change when converted to int64_t, so they are refused.
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return value.get<int64_t>();
    }
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    int64_t out = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be a number: "12" gives 12, while "12a", " 12", "+12" and "1.5" give
    // nothing.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return out;
}

// Accepts fractions as JSON numbers but not as text: 2.5 is read, "2.5" is not. Infinity and NaN
// are refused, so callers can convert the result.
std::optional<double> NumberOf(const Json& value) {
    if (value.is_number()) {
        const double d = value.get<double>();
        if (std::isfinite(d)) return d;
        return std::nullopt;
    }
    if (const auto whole = WholeNumber(value)) return static_cast<double>(*whole);
    return std::nullopt;
}

int32_t ToInt(double d) { return static_cast<int32_t>(std::clamp(std::trunc(d), -2147483648.0, 2147483647.0)); }

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

InhouseAnalyticsController::Statics& InhouseAnalyticsController::S() {
    return Engine::World::Current().Statics<InhouseAnalyticsController>();
}

void InhouseAnalyticsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InhouseAnalyticsController>("InhouseAnalyticsController");
}

// Read from the prefs on first use and then served from the statics.
int32_t InhouseAnalyticsController::SendDelay() {
    auto& s = S();
    if (!s.sendDelay) s.sendDelay = Engine::PlayerPrefs::Current().GetInt(kDelayKey, kDefaultDelaySeconds);
    return *s.sendDelay;
}

void InhouseAnalyticsController::SetSendDelay(int32_t seconds) {
    // Comparing through SendDelay loads the stored value first, so an unchanged delay causes no
    // write to the prefs.
    if (SendDelay() == seconds) return;
    S().sendDelay = seconds;
    Engine::PlayerPrefs::Current().SetInt(kDelayKey, seconds);
}

// The address is settled on the first call and kept, so a default set after that has no effect on
// it. A stored address that is refused is replaced by the default for this run, while the stored
// entry stays as it is.
std::string InhouseAnalyticsController::Url() {
    auto& s = S();
    if (!s.url) {
        auto& prefs = Engine::PlayerPrefs::Current();
        s.url = prefs.HasKey(kUrlKey) ? prefs.GetString(kUrlKey, s.defaultUrl) : s.defaultUrl;
        // A stored address is checked like a received one.
        if (!IsAcceptableUrl(*s.url)) {
            Engine::Debug::LogError("[InhouseAnalytics] stored statistics endpoint refused (https only): " + *s.url);
            s.url = s.defaultUrl;
        }
    }
    return *s.url;
}

bool InhouseAnalyticsController::IsAcceptableUrl(const std::string& url) {
    if (StartsWith(url, "https://") && url.size() > 8) return true;
    // The local game server of the tests and the run script speaks plain HTTP on the loopback.
    for (const char* host : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"}) {
        if (StartsWith(url, host)) return true;
    }
    return false;
}

bool InhouseAnalyticsController::SetUrl(const std::string& url) {
    if (!IsAcceptableUrl(url)) {
        Engine::Debug::LogError("[InhouseAnalytics] statistics endpoint refused (https only): " + url);
        return false;
    }
    // An address already in use counts as accepted, without another write to the prefs.
    if (Url() == url) return true;
    S().url = url;
    Engine::PlayerPrefs::Current().SetString(kUrlKey, url);
    return true;
}

// The wait doubles with each failure in a row: 10 s after the first, 20 after the second, 160
// after the fifth, and 300 from the sixth on, where 320 meets the cap. Limiting the doublings to
// 16 keeps the shift within an int for a long row of failures. The configured minimum is applied
// last, so it can raise the wait above the cap.
float InhouseAnalyticsController::ErrorDelay(int32_t failures) {
    const int32_t doublings = std::clamp(failures - 1, 0, 16);
    const float backoff = std::min(kErrorDelayFloorSeconds * static_cast<float>(1 << doublings), kErrorDelayCapSeconds);
    return std::max(S().minDelayAfterError, backoff);
}

// Joins the ids listed under "all" with those under the running app version. Numbers and decimal
// text both count, duplicates merge, and unreadable or out-of-range elements are skipped: [1, "2"]
// and [2, 3] give {1, 2, 3}. A key that is missing or not an array adds nothing.
std::set<int32_t> InhouseAnalyticsController::BuildIgnoredIds(const Json& ignore) {
    std::set<int32_t> ids;
    const auto addFrom = [&](const char* key) {
        const auto it = ignore.find(key);
        if (it == ignore.end() || !it->is_array()) return;
        for (const auto& element : *it) {
            const auto id = WholeNumber(element);
            if (id && *id >= INT32_MIN && *id <= INT32_MAX) ids.insert(static_cast<int32_t>(*id));
        }
    };
    if (!ignore.is_object()) return ids;
    addFrom("all");
    addFrom(Core::VersionController::AppVersion);
    return ids;
}

// Each key is handled independently: one that is missing or unreadable leaves its setting as it
// was and does not stop the others.
void InhouseAnalyticsController::ApplyConfig(const Json& config) {
    if (!config.is_object()) return;
    auto& analytics = InhouseAnalytics::Instance();
    if (const auto it = config.find("minDelayAfterError"); it != config.end()) {
        if (const auto v = NumberOf(*it)) S().minDelayAfterError = static_cast<float>(*v);
    }
    if (const auto it = config.find("enable"); it != config.end()) {
        // Only 1 enables, after the fraction is cut: 1 and "1" switch analytics on, 0 and 2 switch
        // it off.
        if (const auto v = NumberOf(*it)) analytics.SetEnabled(ToInt(*v) == 1);
    }
    if (const auto it = config.find("maxStorage"); it != config.end()) {
        if (const auto v = NumberOf(*it)) analytics.SetStorageLimit(ToInt(*v));
    }
    if (const auto it = config.find("minPeriodSend"); it != config.end()) {
        if (const auto v = NumberOf(*it)) SetSendDelay(ToInt(*v));
    }
    if (const auto it = config.find("url_v2"); it != config.end() && it->is_string()) SetUrl(it->get<std::string>());
    if (const auto it = config.find("ignoreEventOnSocket"); it != config.end() && it->is_object()) {
        // The received set replaces the earlier one, so ids left out of the new configuration are
        // no longer ignored.
        analytics.IgnoredEventIds = BuildIgnoredIds(*it);
    }
}

void InhouseAnalyticsController::ParseConfig() {
    const std::string text = ConfigSystem::GetConfigJson(ConfigId::InHouseAnalytics);
    if (text.empty()) return;
    // Parsed without exceptions: malformed text comes back as a discarded value, which is checked
    // next.
    const Json config = Engine::JsonText::Parse(text, nullptr, false);
    if (config.is_discarded() || !config.is_object()) {
        Engine::Debug::LogError("[InhouseAnalytics] configuration is not a JSON object");
        return;
    }
    ApplyConfig(config);
}

// Holds the loop back until analytics is enabled, the server time is not negative and there is a
// player id. An exception from any of these checks counts as not ready, so it does not end the
// coroutine.
bool InhouseAnalyticsController::IsNotInitAllKeys() {
    try {
        return !InhouseAnalytics::Instance().IsEnabled() || ZenithTime::ServerNowSeconds() < 0 ||
               MyPlayerInfo::PlayerId().empty();
    } catch (...) {
        return true;
    }
}

void InhouseAnalyticsController::Awake() { InhouseAnalytics::Instance(); }

void InhouseAnalyticsController::Start() {
    // Subscribed first, then parsed once directly: a configuration that arrived before this point
    // is applied by the call below, later ones by the handler.
    configToken_ = ConfigSystem::AddConfigReceived([](const ConfigDescriptor& d) {
        if (d.ConfigId() == ConfigId::InHouseAnalytics) ParseConfig();
    });
    subscribed_ = true;
    ParseConfig();
}

void InhouseAnalyticsController::OnEnable() {
    // Tells the earlier loop to stop. Each loop has its own flag, so the new false value cannot
    // revive the old one.
    if (cancelled_) *cancelled_ = true;
    cancelled_ = std::make_shared<bool>(false);
    Core::CoroutineRunner::Start(SendRoutine(cancelled_));
}

void InhouseAnalyticsController::OnDisable() {
    if (cancelled_) *cancelled_ = true;
}

void InhouseAnalyticsController::OnApplicationPause(bool paused) {
    // Mobile systems may end a paused application without any further callback, so the queue is
    // dumped here and not just in OnDestroy.
    if (paused && InhouseAnalytics::Instance().IsEnabled()) InhouseAnalytics::Instance().DumpQueue();
}

void InhouseAnalyticsController::OnDestroy() {
    // An object destroyed before its Start has no token to remove.
    if (subscribed_) ConfigSystem::RemoveConfigReceived(configToken_);
    subscribed_ = false;
    if (InhouseAnalytics::Instance().IsEnabled()) InhouseAnalytics::Instance().DumpQueue();
}

// Static and given a shared flag, so the loop does not touch the component and can finish a round
// after it is destroyed.
Engine::Routine InhouseAnalyticsController::SendRoutine(std::shared_ptr<bool> cancelled) {
    struct Pending {
        bool done = false;
        Engine::HttpResponse response;
    };
    double nextSend = 0.0;
    while (true) {
        // Checked at the start of a round, so a request already under way still has its response
        // handled.
        if (*cancelled) co_return;
        while (Engine::Time::realtimeSinceStartup() < nextSend) co_await Engine::NextFrame{};
        while (InhouseAnalytics::Instance().QueueCount() == 0) co_await Engine::NextFrame{};
        while (IsNotInitAllKeys()) co_await Engine::NextFrame{};

        auto& analytics = InhouseAnalytics::Instance();
        const std::string player = MyPlayerInfo::PlayerId();
        const int64_t now = ZenithTime::ServerNowSeconds();
        // Stamps each record once, with pl as the sign that it is done. The stamps are written
        // into the queued record itself, so a record that has to be sent again keeps its first
        // player and time: one stamped at 100 still says 100 when resent at 130.
        for (auto& record : analytics.Queue()) {
            auto& r = *record;
            if (r.contains(F::pl)) continue;
            if (!r.contains(F::uid)) r[F::uid] = player;
            if (!r.contains(F::t)) r[F::t] = now;
            r[F::pl] = static_cast<int32_t>(Core::StorePlatform::Current());
        }
        // The queue can change while the response is awaited, so the records of this request are
        // remembered separately.
        const std::vector<InhouseAnalytics::Record> snapshot(analytics.Queue().begin(), analytics.Queue().end());
        Json events = Json::array();
        for (const auto& record : snapshot) events.push_back(*record);
        auto request = Engine::HttpRequest::PostForm(
            Url(), {{F::muid, player}, {F::did, std::to_string(analytics.DeviceId())}, {"events", events.dump()}});
        // Shared with the callback, which therefore has somewhere to write even if the coroutine
        // is gone by then.
        auto pending = std::make_shared<Pending>();
        Engine::HttpClient::Current().Send(std::move(request), [pending](const Engine::HttpResponse& r) {
            pending->response = r;
            pending->done = true;
        });
        while (!pending->done) co_await Engine::NextFrame{};

        const auto& response = pending->response;
        // A successful status is not enough: a body containing "error" also counts as a failure.
        const bool failed = !response.IsSuccess() || response.Text().find("error") != std::string::npos;
        auto& s = S();
        if (failed) {
            ++s.failures;
            nextSend = Engine::Time::realtimeSinceStartup() + ErrorDelay(s.failures);
            // The queue is left alone, so the same records go out again with any added meanwhile.
            continue;
        }
        // The next failure starts again from the shortest backoff.
        s.failures = 0;
        auto& queue = InhouseAnalytics::Instance().Queue();
        for (const auto& sent : snapshot) {
            // Removes just what was sent: with three sent and two added during the request, the
            // two remain. A record that has already left the queue is passed over.
            const auto it = std::find(queue.begin(), queue.end(), sent);
            if (it != queue.end()) queue.erase(it);
        }
        if (InhouseAnalytics::Instance().IsEnabled()) InhouseAnalytics::Instance().DumpQueue();
        nextSend = Engine::Time::realtimeSinceStartup() + SendDelay();
    }
}

}  // namespace Quillory::Analytics
