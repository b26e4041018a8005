/*
 * Runs the store review dialogue in two awaited steps, request and then launch, and stores the
 * moment it was done in the player preferences. Create makes one facade per world on first use,
 * and the other accessors go through it. The IfNeeded routine skips the flow when a moment is
 * already stored, while the Always routine ignores the stored value and replaces it afterwards.
 */
#include "core/platform/InAppReviewFacade.h"

#include <cstdio>
#include <ctime>

#include "core/settings/Defs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/StoreReview.h"

namespace Core {

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
// True for an empty text as well, since the search then finds no character.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }
}  // namespace

// Returns null when the manager could not be created, so callers must check the result.
InAppReviewFacade* InAppReviewFacade::Create() {
    auto& s = Engine::World::Current().Statics<InAppReviewFacade>();
    if (s.instance) return s.instance.get();
    try {
        if (Defs::IsVerboseLogging) Engine::Debug::Log("[InAppReviewFacade.Create]");
        auto& manager = Services::StoreReview::Current();
        manager.CreateManager();
        // Assigned only after CreateManager has returned; if that throws, the instance stays null
        // and the next call tries again.
        s.instance.reset(new InAppReviewFacade(manager));
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    return s.instance.get();
}

InAppReviewFacade* InAppReviewFacade::Instance() { return Create(); }
void InAppReviewFacade::EnsureCreated() { Create(); }

// Any stored text that is not blank counts as already requested; it is not parsed as a date.
bool InAppReviewFacade::NeedToRequest() { return IsBlank(Engine::PlayerPrefs::Current().GetString(RequestedKey, "")); }

void InAppReviewFacade::MarkRequested(std::chrono::system_clock::time_point moment) {
    Engine::PlayerPrefs::Current().SetString(RequestedKey, FormatMoment(moment));
}

std::string InAppReviewFacade::FormatMoment(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    // Counts ticks of 100 nanoseconds, which gives the seven decimals of the text: 1.5 seconds is
    // 15000000 ticks, so secs is 1 and frac 5000000.
    const auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10000000>>>(moment.time_since_epoch()).count();
    int64_t secs = ticks / 10000000;
    int64_t frac = ticks % 10000000;
    // Division truncates toward zero, so a moment before 1970 can leave a negative remainder. One
    // tick before the epoch gives secs 0 and frac -1, corrected to -1 and 9999999, which prints as
    // 23:59:59.9999999 on 31 December 1969.
    if (frac < 0) {
        frac += 10000000;
        --secs;
    }
    // Rounding down rather than toward zero keeps the time of day between 0 and 86399 seconds,
    // also before 1970.
    const auto day = floor<days>(sys_seconds(seconds(secs)));
    const year_month_day ymd(day);
    const auto tod = seconds(secs) - day.time_since_epoch();
    const hh_mm_ss<seconds> hms(tod);
    char buf[64];
    // The offset is fixed text because system_clock counts in UTC. A four-digit year gives 33
    // characters, well within the buffer.
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld+00:00", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()),
                  static_cast<long long>(frac));
    return buf;
}

// Errors are only logged, not passed on, so an awaiting routine continues in either case.
Engine::Routine InAppReviewFacade::RequestThenLaunchFlow() {
    auto request = manager_.RequestReviewFlow();
    co_await request;
    if (request.Error() != Services::ReviewErrorCode::NoError) {
        Engine::Debug::LogError("[InAppReviewFacade.RequestThenLaunchFlowCoroutine] requestFlowOperation.Error: " +
                                Services::ReviewErrorCodeName(request.Error()));
        co_return;
    }
    if (Defs::IsVerboseLogging) {
        Engine::Debug::Log(std::string("[InAppReviewFacade.RequestThenLaunchFlowCoroutine] requestFlowOperation.IsSuccessful: ") +
                           Flag(request.IsSuccessful()));
    }
    // A request without a result still launches, with a default ReviewInfo.
    auto launch = manager_.LaunchReviewFlow(request.GetResult().value_or(Services::ReviewInfo{}));
    co_await launch;
    if (launch.Error() != Services::ReviewErrorCode::NoError) {
        Engine::Debug::LogError("[InAppReviewFacade.RequestThenLaunchFlowCoroutine] launchFlowOperation.Error: " +
                                Services::ReviewErrorCodeName(launch.Error()));
    } else if (Defs::IsVerboseLogging) {
        Engine::Debug::Log(std::string("[InAppReviewFacade.RequestThenLaunchFlowCoroutine] launchFlowOperation.IsSuccessful: ") +
                           Flag(launch.IsSuccessful()));
    }
}

Engine::Routine InAppReviewFacade::RequestThenLaunchFlowIfNeeded() {
    const bool need = NeedToRequest();
    if (Defs::IsVerboseLogging) {
        Engine::Debug::Log(std::string("[InAppReviewFacade.RequestThenLaunchFlowIfNeededCoroutine] needToRequest: ") + Flag(need));
    }
    // Leaves before the mark is written, so the stored moment stays as it was.
    if (!need) co_return;
    co_await RequestThenLaunchFlow();
    // The clock is read after the flow has ended, so the stored moment is its end and not its
    // start.
    MarkRequested(std::chrono::system_clock::now());
}

Engine::Routine InAppReviewFacade::RequestThenLaunchFlowAlways() {
    if (Defs::IsVerboseLogging) Engine::Debug::Log("[InAppReviewFacade.RequestThenLaunchFlowCoroutine]");
    co_await RequestThenLaunchFlow();
    MarkRequested(std::chrono::system_clock::now());
}

}  // namespace Core
