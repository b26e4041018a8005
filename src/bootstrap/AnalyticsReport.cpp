/*
 * Asks the game server for the analytics logged for the local player and turns the JSON answer
 * into printable lines. The constructor sends the request, and the response callback fills a state
 * block that it shares with the object. Lines only reads that block, so it can be called at any
 * time and gives a single placeholder line until an answer has come.
 */
#include "bootstrap/AnalyticsReport.h"

#include <map>

#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Bootstrap {

namespace {

// The events a lobby walk can reach, by name.
const std::map<int32_t, const char*> kNamed = {
    {17, "chest opened"}, {2, "offer bought"}, {13, "offer buy pressed"}, {27, "task changed"},
    {10, "funnel or tutorial step"}, {31, "friend action"}, {32, "clan action"}, {12, "shop visit"},
};

}  // namespace

AnalyticsReport::AnalyticsReport(const std::string& httpBase) : state_(std::make_shared<State>()) {
    const std::string playerId = Quillory::MyPlayerInfo::PlayerId();
    // Trailing slashes are cut because the path added below begins with one: a base ending in "/"
    // would otherwise give "//dev/analytics".
    std::string base = httpBase;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The callback holds its own share of the state instead of this, so an answer that comes after
    // the report is destroyed still has somewhere to write.
    auto state = state_;
    Engine::HttpClient::Current().Send(
        Engine::HttpRequest::Get(base + "/dev/analytics?player=" + Engine::HttpRequest::FormEncode(playerId)),
        [state](const Engine::HttpResponse& r) {
            // Set for a failed response too: done means answered, and ok tells whether the answer
            // is usable.
            state->done = true;
            state->ok = r.IsSuccess();
            state->text = r.Text();
        });
}

std::vector<std::string> AnalyticsReport::Lines() const {
    if (!state_->done) return {"analytics: no answer from the game server yet"};
    // A failed request gives a null value here and unreadable text a discarded one; neither is an
    // object, so both end in the line below.
    const Engine::Json report = state_->ok ? Engine::JsonText::Parse(state_->text, nullptr, false) : Engine::Json();
    if (!report.is_object()) return {"analytics: the game server gave no report"};
    std::vector<std::string> lines;
    const auto counts = report.value("counts", Engine::Json::object());
    std::string ids;
    int64_t total = 0;
    for (const auto& [id, count] : counts.items()) {
        // A count that is no integer adds 0 to the total, but its id is still listed.
        const int64_t n = count.is_number_integer() ? count.get<int64_t>() : 0;
        total += n;
        // For counts of 2 for event 17 and 1 for event 2, the total is 3 and this text "17 x2, 2
        // x1".
        ids += (ids.empty() ? "" : ", ") + id + " x" + std::to_string(n);
    }
    lines.push_back("analytics: " + std::to_string(total) + " records in the progress stream" +
                    (ids.empty() ? std::string() : " (event " + ids + ")"));
    for (const auto& [id, name] : kNamed) {
        const auto it = counts.find(std::to_string(id));
        if (it != counts.end()) lines.push_back("analytics: " + std::string(name) + " x" + it->dump());
    }
    const auto posts = report.value("posts", Engine::Json::array());
    size_t records = 0;
    for (const auto& post : posts) {
        // A post without an events array still counts as a post below, but adds no records.
        if (post.is_object() && post.contains("events") && post["events"].is_array()) records += post["events"].size();
    }
    lines.push_back("analytics: " + std::to_string(posts.size()) + " posts to the statistics endpoint (" +
                    std::to_string(records) + " records)");
    return lines;
}

}  // namespace Bootstrap
