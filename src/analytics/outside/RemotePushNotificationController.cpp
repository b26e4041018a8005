/*
 * Keeps one controller object per world and uses it to register the player's push token with the
 * game server. On the Apple path a coroutine waits for a player id, decides from the stored record
 * whether sending is needed, waits for authorisation and sends the message over the socket. The
 * record is saved only when the server's reply confirms it, so an unconfirmed send is tried again
 * at the next check. On Android, UpdateDataOnServer passes the work to the messaging facade.
 */
#include "analytics/outside/RemotePushNotificationController.h"

#include "analytics/outside/FirebaseMessagingFacade.h"
#include "analytics/outside/RegisterPushMessage.h"
#include "analytics/outside/TokenMetadataStore.h"
#include "core/platform/PlayerIdentity.h"
#include "core/platform/StorePlatform.h"
#include "core/platform/VersionController.h"
#include "core/settings/Defs.h"
#include "net/AuthorizationManager.h"
#include "net/SocketDataUtils.h"
#include "net/WebSocketManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Vornica {

namespace {

using Quillory::Analytics::TokenMetadata;
using Quillory::Analytics::TokenMetadataStore;

// The cast to void keeps the parameter used when verbose logging is compiled out. Callers still
// build the whole string first, so avoid costly arguments on frequent paths.
void Verbose(const std::string& line) {
    if constexpr (Core::Defs::IsVerboseLogging) Engine::Debug::Log(line);
    (void)line;
}

}  // namespace

void RemotePushNotificationController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RemotePushNotificationController>("RemotePushNotificationController");
}

RemotePushNotificationController::Statics& RemotePushNotificationController::S() {
    return Engine::World::Current().Statics<RemotePushNotificationController>();
}

void RemotePushNotificationController::EnsureCreated() {
    if (!S().instance) Create();
}

// Creates the object on first use, or again when the stored reference no longer yields a live one.
// Use TryGetInstance where creating it is not wanted, and expect null from that.
RemotePushNotificationController* RemotePushNotificationController::Instance() {
    if (auto* live = S().instance.Get()) return live;
    return Create();
}

RemotePushNotificationController* RemotePushNotificationController::TryGetInstance() { return S().instance.Get(); }

// Overwrites the instance slot without looking at it, so callers must first check that no live
// controller exists; otherwise two objects would persist.
RemotePushNotificationController* RemotePushNotificationController::Create() {
    Verbose("[RemotePushNotificationController.Create]");
    auto& world = Engine::World::Current();
    auto* object = world.CreateGameObject("RemotePushNotificationController");
    // Keeps the object across scene loads. Without this a scene change would destroy it and end
    // the coroutines still waiting on it.
    world.DontDestroyOnLoad(object);
    auto* c = object->AddComponent<RemotePushNotificationController>();
    S().instance = c;
    return c;
}

void RemotePushNotificationController::RegisterNotificationIos(const std::string& caller) {
    Verbose("[RemotePushNotificationController.RegisterNotificationIos] caller: " + caller +
            ", s_arePushesRegistered: " + (S().s_arePushesRegistered ? "True" : "False"));
    // Tests the platform the build targets, whereas UpdateDataOnServer tests the runtime platform
    // code. Leaving here also leaves s_arePushesRegistered as it was, so this method sets the flag
    // only in an Apple build.
    if (Core::StorePlatform::TargetPlatform != Core::StorePlatform::IPhonePlatformCode) return;
    if (Quillory::SocketDataUtils::False()) StartCoroutine(SimulateRegisteringForNotificationsIosCoroutine());
    S().s_arePushesRegistered = true;
}

Engine::Routine RemotePushNotificationController::SimulateRegisteringForNotificationsIosCoroutine() {
    Verbose("[RemotePushNotificationController.SimulateRegisteringForNotificationsIosCoroutine]");
    co_await Engine::WaitForSeconds{0.5f};
}

void RemotePushNotificationController::OnRegistrationSucceeded(const std::string& deviceToken) {
    Verbose("[RemotePushNotificationController.OnRegistrationSucceeded] deviceToken: " + deviceToken);
}

// Sends again even when the stored record is still fresh: the Apple branch does not call
// IsUpToDate. Other platforms do nothing.
void RemotePushNotificationController::UpdateDataOnServer(const std::string& caller) {
    Verbose("[RemotePushNotificationController.UpdateDataOnServer] caller: " + caller);
    switch (Core::StorePlatform::RuntimePlatformCode()) {
        case Core::StorePlatform::AndroidPlatformCode: {
            auto& facade = Quillory::Analytics::FirebaseMessagingFacade::Instance();
            // Invalidation has to come before the "if needed" call, so that the decision is not
            // made on the token known so far.
            facade.InvalidateKnownToken();
            facade.SendTokenIfNeeded();
            break;
        }
        case Core::StorePlatform::IPhonePlatformCode: StartCoroutine(RefreshMetadataThenSendTokenIosCoroutine()); break;
        default: break;
    }
}

// The token is taken by value because the coroutine is suspended across frames, and a reference
// could outlive the caller's string.
Engine::Routine RemotePushNotificationController::SendTokenIfNeededIosCoroutine(std::string token) {
    std::string id;
    bool first = true;
    // Polls once a frame with no time limit; the flag keeps the waiting message to a single log
    // line.
    while (!Core::PlayerIdentity::TryGetPlayerId(id)) {
        if (first) Verbose("[RemotePushNotificationController.SendTokenIfNeededIosCoroutine] Waiting for playerId available... token: " + token);
        first = false;
        co_await Engine::NextFrame{};
    }
    // Taken after the wait, and used for the age check, the time zone and the new record alike, so
    // all three describe the same moment.
    const auto timestamp = Engine::DateTime::UtcNow();
    const std::string language = TokenMetadataStore::CurrentLanguage();
    const int32_t timeZone = TokenMetadataStore::CurrentTimeZone(timestamp);
    // Three findings here lead on to sending: no readable record, a record without a token, or a
    // different token. With an equal token the age, version, language and time zone decide, and
    // only a full match ends the coroutine early.
    const auto record = TokenMetadataStore::TryLoad(id);
    if (!record) {
        Verbose("[RemotePushNotificationController.SendTokenIfNeededIosCoroutine] Failed TryLoadTokenMetadata. playerId: " + id +
                ", token: " + token);
    } else {
        Verbose(Engine::Format("[{0}] Checking token metadata: {1}, {2}: {3}, {4}: {5}",
                               "RemotePushNotificationController.SendTokenIfNeededIosCoroutine", record->ToString(), "playerId", id,
                               "token", token));
        const auto old = record->TryGetToken();
        if (!old) {
            Verbose("[RemotePushNotificationController.SendTokenIfNeededIosCoroutine] Failed TryGetToken. playerId: " + id +
                    ", token: " + token);
        } else if (*old != token) {
            Verbose("[RemotePushNotificationController.SendTokenIfNeededIosCoroutine] NotEqual to oldToken. playerId: " + id +
                    ", token: " + token + ", oldToken: " + *old);
        } else {
            const auto check = TokenMetadataStore::IsUpToDate(&*record, Core::VersionController::AppVersion, timestamp, language, timeZone);
            if (check.upToDate) {
                Verbose("[RemotePushNotificationController.SendTokenIfNeededIosCoroutine] Skip sending token: " + token);
                co_return;
            }
            Verbose("[RemotePushNotificationController.SendTokenIfNeededIosCoroutine] IsUpToDate: false, reason: " + check.reason +
                    ", playerId: " + id + ", token: " + token + ", oldToken: " + *old);
        }
    }
    co_await SendTokenIosCoroutine(id, timestamp, language, timeZone, token, "SendTokenIfNeededIosCoroutine");
}

// Has no token of its own and relies on the one in the player's stored record. A player whose
// token was never confirmed therefore has nothing to refresh, and the coroutine ends without
// sending.
Engine::Routine RemotePushNotificationController::RefreshMetadataThenSendTokenIosCoroutine() {
    std::string id;
    bool first = true;
    while (!Core::PlayerIdentity::TryGetPlayerId(id)) {
        if (first) Verbose("[RemotePushNotificationController.RefreshMetadataThenSendTokenIosCoroutine] Waiting for playerId available...");
        first = false;
        co_await Engine::NextFrame{};
    }
    const auto record = TokenMetadataStore::TryLoad(id);
    const auto token = record ? record->TryGetToken() : std::nullopt;
    if (!token) {
        Verbose("[RemotePushNotificationController.RefreshMetadataThenSendTokenIosCoroutine] Nothing to send. playerId: " + id);
        co_return;
    }
    const auto timestamp = Engine::DateTime::UtcNow();
    co_await SendTokenIosCoroutine(id, timestamp, TokenMetadataStore::CurrentLanguage(), TokenMetadataStore::CurrentTimeZone(timestamp),
                                   *token, "RefreshMetadataThenSendTokenIosCoroutine");
}

// All arguments are copies, since the wait below may last many frames. The timestamp comes from
// the caller and is not renewed, so time spent waiting for authorisation already counts towards
// the record's age.
Engine::Routine RemotePushNotificationController::SendTokenIosCoroutine(std::string playerId, Engine::DateTime timestamp,
                                                                        std::string language, int32_t timeZone, std::string token,
                                                                        std::string caller) {
    Verbose("[RemotePushNotificationController.SendTokenIosCoroutine] playerId: " + playerId + ", token: " + token + ", caller: " + caller);
    bool first = true;
    while (true) {
        // Looked up anew on each pass, because the manager may not exist yet or may change between
        // frames.
        auto* auth = Quillory::AuthorizationManager::InstanceOrNull();
        if (auth && auth->IsAuthorized()) break;
        if (first) Verbose("[RemotePushNotificationController.SendTokenIosCoroutine] Waiting for IsAuthorized... caller: " + caller);
        first = false;
        co_await Engine::NextFrame{};
    }
    auto* socket = Quillory::WebSocketManager::Instance();
    // Ends without saving a record, so a later check still finds the token unconfirmed.
    if (!socket) co_return;
    // Built only after authorisation, so that level, currencies and purchases are those at sending
    // time and not those from before the wait.
    auto message = std::make_shared<Engine::Json>(Quillory::Analytics::RegisterPushMessage::Build(playerId, token, language, timeZone));
    const TokenMetadata record(playerId, std::string(Core::VersionController::AppVersion), timestamp, language, timeZone, token);
    Verbose(Engine::Format("[{0}] Sending token: {1}, {2}: {3}", "RemotePushNotificationController.SendTokenIosCoroutine",
                           record.ToString(), "caller", caller));
    Engine::World* world = &Engine::World::Current();
    // The callback can run after this coroutine has finished, so it captures copies of the id,
    // record and caller. The world is held by a plain pointer and must still exist when the reply
    // arrives.
    socket->SendWithCallback(
        std::string(Quillory::Analytics::RegisterPushMessage::EventName), message,
        Quillory::WebSocketCallback([world, playerId, record, caller](const Engine::Json* reply, const Quillory::SocketPayload&,
                                                                      const Quillory::SocketAttachments&) {
            // Makes the sending world current for the length of the callback, as another may be
            // current when the reply comes in.
            Engine::World::Scope scope(*world);
            // Only a reply without an error code confirms; none confirms nothing.
            const std::string code = !reply ? "no reply" : reply->contains("err_code") ? reply->at("err_code").dump() : "";
            // The presence of "err_code" counts, not its value: 0 is dumped as "0" and even an
            // empty string as two quote marks, so both are treated as errors.
            if (!code.empty()) {
                Engine::Debug::LogWarning(Engine::Format("[{0}] {1}: {2}, {3}: {4}", "RemotePushNotificationController.SendTokenIosCoroutine+Callback",
                                                         "errorCode", code, "caller", caller));
                return;
            }
            // Saving earlier would make the next check find an equal, fresh token and skip
            // sending, even though the server never confirmed it.
            TokenMetadataStore::Save(playerId, record);
        }));
}

}  // namespace Vornica
