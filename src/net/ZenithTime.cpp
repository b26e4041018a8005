/*
 * Keeps the server's time in whole seconds, in statics shared across the current world. Sync waits
 * for a ready socket, asks for the time and waits on waiting_; the reply comes in through
 * OnGetTimeReply, while a time announced by AuthorizationManager can end the same wait. Both
 * routes go through ApplyServerTime, which sets the clock and marks it synchronized. Update then
 * moves it forward between answers and compares it with the previous frame to raise Lost and
 * Restored.
 */
#include "net/ZenithTime.h"

#include <charconv>
#include <ctime>

#include "core/settings/Defs.h"
#include "core/time/HollTime.h"
#include "net/AuthorizationManager.h"
#include "net/ServerEvents.h"
#include "net/SocketDataUtils.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/Storager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

// The whole text must be one number: "12a" is refused because parsing stops before the end, and so
// are an empty text and a value beyond 64 bits. out may be changed even on refusal ("12a" leaves
// 12), so use it only after true.
bool ParseInt64(const std::string& text, int64_t& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && !text.empty();
}

int64_t UtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

}  // namespace

ZenithTime::Statics& ZenithTime::S() { return Engine::World::Current().Statics<ZenithTime>(); }
ZenithTime* ZenithTime::Instance() { return S().instance.Get(); }

int64_t ZenithTime::ServerNowSeconds() {
    if (Core::Defs::IsDemoBuild()) return Core::HollTime::UnixNowSeconds();
    if (Core::Defs::IsOfflineMode()) return -1;
    return S().synchronized ? S().serverSeconds : -1;
}

Engine::DateTime ZenithTime::ServerNowDate() { return Core::HollTime::FromUnixSeconds(ServerNowSeconds()); }

Engine::DateTime ZenithTime::ServerNowLocalDate() {
    return Core::HollTime::FromUnixSeconds(ServerNowSeconds() + UtcOffsetSeconds());
}

int64_t ZenithTime::ServerSecondsOrLast() {
    const int64_t now = ServerNowSeconds();
    return now >= 1 ? now : S().lastKnownServerTime;
}

int64_t ZenithTime::NowSecondsOrEstimate() {
    const int64_t now = ServerNowSeconds();
    if (now > 0) return now;
    const auto& s = S();
    // Last known time plus the real time since it was noted: 1000 noted at 50.0 s and read at 62.7
    // s gives 1012.
    if (s.lastKnownServerTime > 0 && s.lastKnownStamp > 0.0f) {
        const float elapsed = Engine::Time::realtimeSinceStartup() - s.lastKnownStamp;
        return s.lastKnownServerTime + (elapsed > 0.0f ? static_cast<int64_t>(elapsed) : 0);
    }
    return -1;
}

void ZenithTime::ApplyServerTime(const std::string& text) {
    int64_t value = 0;
    if (!ParseInt64(text, value)) return;
    auto& s = S();
    s.serverSeconds = value;
    auto& prefs = PrefsStorage::Instance();
    std::string stored;
    int64_t last = 0;
    // The old visit must be read before the next line overwrites it. With 1000 stored and 1600
    // arriving the gap is 600; with nothing readable stored it is 0.
    s.secondsSinceLastVisit = prefs.TryGetString(kLastVisitKey, stored) && ParseInt64(stored, last) ? value - last : 0;
    prefs.SetString(kLastVisitKey, std::to_string(value));
    s.accumulator = 0.0f;
    s.synchronized = true;
    s.Synchronized.Raise();
}

void ZenithTime::Awake() {
    if (S().instance) {
        // Set before Destroy so that Update and OnDestroy of the extra object return early; it
        // never registered any handlers.
        duplicate_ = true;
        world()->Destroy(gameObject());
        return;
    }
    S().instance = this;
    world()->DontDestroyOnLoad(gameObject());
    getTime_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        OnGetTimeReply(data);
    });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::GetTime), getTime_);
    serverTimeToken_ = AuthorizationManager::ServerTimeReceived().Add([this](const std::string& t) {
        ApplyServerTime(t);
        waiting_ = false;
    }).Detach();
    Resync();
}

void ZenithTime::OnDestroy() {
    if (duplicate_) return;
    WebSocketCallbacks::RemoveCallback(std::string(ServerEvents::GetTime), getTime_);
    AuthorizationManager::ServerTimeReceived().Remove(serverTimeToken_);
    if (S().instance.Get() == this) S().instance = nullptr;
}

void ZenithTime::Resync() {
    // Two loops running at once would overwrite each other's waiting_ and requestId_.
    if (sync_) StopCoroutine(sync_);
    sync_ = StartCoroutine(Sync());
}

void ZenithTime::OnApplicationPause(bool paused) {
    if (!paused) Resync();
}

Engine::Routine ZenithTime::Sync() {
    S().synchronized = false;
    for (;;) {
        while (!WebSocketManager::Instance()) co_await Engine::NextFrame{};
        while (!WebSocketManager::Instance() || !WebSocketManager::Instance()->IsReady()) co_await Engine::NextFrame{};
        // Raised before the send, so a reply handled during that call is not overwritten.
        waiting_ = true;
        requestId_ = WebSocketManager::Instance()->SendEmpty(std::string(ServerEvents::GetTime));
        while (waiting_) co_await Engine::NextFrame{};
        co_await Engine::WaitForSecondsRealtime{S().synchronized ? ResyncSeconds : Core::Defs::ServerTimeRetrySeconds};
    }
}

void ZenithTime::OnGetTimeReply(const Engine::Json* data) {
    int32_t id = 0;
    // Ids grow with each request, so a lower one answers an earlier question: with requestId_ 7, a
    // reply to 6 is ignored and the wait goes on.
    if (!SocketDataUtils::TryGetValue(data, "req_id", id) || id < requestId_) return;
    std::optional<std::string> time;
    if (SocketDataUtils::TryGetValue(data, "time", time) && time) ApplyServerTime(*time);
    // Reached even without a usable time; Sync then picks its pause by the synchronized flag.
    waiting_ = false;
}

void ZenithTime::Update() {
    if (duplicate_ || !Storager::Initialized()) return;
    auto& s = S();
    if (s.synchronized) {
        s.accumulator += Engine::Time::unscaledDeltaTime();
        if (s.accumulator >= 1.0f) {
            s.serverSeconds += 1;
            // Subtracting keeps the fraction: 1.3 adds a second and leaves 0.3. At most one second
            // is added per frame, so 3.2 is worked off over several frames.
            s.accumulator -= 1.0f;
        }
    }
    const int64_t now = ServerNowSeconds();
    // Only the change between known and unknown raises an event. Resync clears the flag, so a
    // frame that passes before the answer raises Lost, and the answer then brings Restored.
    if (previousNow_ >= 0 && now < 0) {
        // Remembered for the estimate while the clock is unknown.
        s.lastKnownServerTime = previousNow_;
        s.lastKnownStamp = Engine::Time::realtimeSinceStartup();
        s.Lost.Raise();
    } else if (previousNow_ < 0 && now >= 0) {
        s.Restored.Raise();
    }
    previousNow_ = now;
}

void ZenithTime::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ZenithTime>("ZenithTime");
}

}  // namespace Quillory
