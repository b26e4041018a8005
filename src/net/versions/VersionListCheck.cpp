/*
 * Fetches a JSON list of versions and stores whether the running one is in it. Each round is a
 * request followed by a timed wait, both held in S(): a failed or malformed reply waits
 * retrySeconds, a found version waits repeatSeconds. A version that is not found ends the cycle,
 * and the stored state keeps later calls of Run from starting it again.
 */
#include "net/versions/VersionListCheck.h"

#include "core/platform/VersionController.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"

namespace Quillory {

VersionListCheck::Statics& VersionListCheck::S() { return Engine::World::Current().Statics<VersionListCheck>(); }

void VersionListCheck::Run() {
    if (PrefsStorage::Instance().GetInt32OrDefault(kStateKey, 0) == NotListed) return;
    if (S().request || S().wait.IsRunning()) return;  // already running
    Fetch();
}

void VersionListCheck::Stop() {
    auto& s = S();
    if (s.request) Engine::HttpClient::Current().Cancel(s.request);
    s.request = 0;
    Core::CoroutineRunner::StopAndClear(s.wait);
}

void VersionListCheck::Fetch() {
    auto request = Engine::HttpRequest::Get(Url());
    request.keepAlive = false;
    request.disableCache = true;
    S().request = Engine::HttpClient::Current().Send(std::move(request), [](const Engine::HttpResponse& r) {
        // The finished request is cleared before OnResponse, which may start the wait, so Run and
        // Stop see the current phase.
        S().request = 0;
        OnResponse(r);
    });
}

void VersionListCheck::FetchAfter(float seconds) {
    S().wait = Core::CoroutineRunner::RunAfterRealSeconds(seconds, [] {
        S().wait = {};
        Fetch();
    });
}

void VersionListCheck::OnResponse(const Engine::HttpResponse& response) {
    // An aborted request schedules nothing, so cancelling does not start a new round.
    if (response.aborted) return;
    Engine::Json list;
    if (response.IsSuccess()) list = Engine::JsonText::Parse(response.Text(), nullptr, false);
    if (!list.is_array()) {
        FetchAfter(S().retrySeconds);
        return;
    }
    const std::string running = Core::VersionController::AppVersion;
    bool found = false;
    for (const auto& e : list) {
        // Entries that are not strings are compared by their JSON text, so the number 1.5 matches
        // version "1.5".
        const std::string text = e.is_string() ? e.get<std::string>() : e.dump();
        if (text == running) {
            found = true;
            break;
        }
    }
    // The state is saved before Changed is raised, so a listener reads the new value.
    PrefsStorage::Instance().SetInt32(kStateKey, found ? Listed : NotListed);
    if (!found) return;
    if (!Core::Defs::IsDemoBuild()) S().Changed.Raise();
    FetchAfter(S().repeatSeconds);
}

}  // namespace Quillory
