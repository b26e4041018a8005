/*
 * Gets the device's push token to the game server and remembers what was confirmed. The push
 * service and this code meet through files: a coroutine picks the new token file, or the known one
 * when the stored metadata is out of date, and reads the token from it. A second coroutine waits
 * for sign-in and sends it over the socket. Only the server's confirmation moves the file and then
 * saves the metadata, so an attempt that stops earlier leaves the file for a later one. The
 * instance and the token directory are kept per world.
 */
#include "analytics/outside/FirebaseMessagingFacade.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analytics/notifications/PermissionHelpers.h"
#include "analytics/outside/RegisterPushMessage.h"
#include "analytics/outside/TokenMetadataStore.h"
#include "analytics/outside/AndroidFilesDir.h"
#include "core/platform/PlayerIdentity.h"
#include "core/platform/StorePlatform.h"
#include "core/platform/VersionController.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/AuthorizationManager.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory::Analytics {

namespace {

namespace fs = std::filesystem;

// An empty string counts as blank too, because the search then finds nothing.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// The size test must come first: std::equal with three iterators reads as many characters from b
// as a has. The casts matter because std::tolower is undefined for negative char values.
bool SamePathIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

FirebaseMessagingFacade::Statics& S() { return Engine::World::Current().Statics<FirebaseMessagingFacade>(); }

// The engine's persistent data path: the folder of the preference store, empty when it has none.
std::string PersistentDataPath() {
    const auto& file = Engine::PlayerPrefs::Current().File();
    return file.empty() ? std::string() : file.parent_path().string();
}

// A missing manager counts as not signed in, so the sending coroutine goes on waiting instead of
// failing.
bool IsAuthorized() {
    auto* auth = AuthorizationManager::InstanceOrNull();
    return auth && auth->IsAuthorized();
}

}  // namespace

FirebaseMessagingFacade& FirebaseMessagingFacade::Instance() {
    auto& s = S();
    if (!s.instance) s.instance = Create("Instance");
    return *s.instance;
}

void FirebaseMessagingFacade::EnsureInitialized() {
    auto& s = S();
    if (!s.instance) s.instance = Create("EnsureInitialized");
}

bool FirebaseMessagingFacade::Exists() { return S().instance != nullptr; }

// Subscribes to the push service where push is supported and starts a first attempt to send the
// token. The caller name is used only for the log.
std::unique_ptr<FirebaseMessagingFacade> FirebaseMessagingFacade::Create(const std::string& caller) {
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log("[FirebaseMessagingFacade.Create] caller: " + caller + ", userId: " + Core::PlayerIdentity::PlayerId());
    (void)caller;
    std::unique_ptr<FirebaseMessagingFacade> facade(new FirebaseMessagingFacade());
    if (Infrastructure::PermissionHelpers::IsPushSupported()) {
        Services::PushService::Listener listener;
        listener.tokenReceived = [](const std::optional<std::string>& t) {
            // The instance is stored only after Create returns. Without the Exists test, a token
            // delivered while Create is still running would make Instance call Create again. Such
            // a token is not kept in memory here; the coroutine takes its token from the file.
            if (Exists()) Instance().OnTokenReceived(t);
        };
        listener.messageReceived = [](const std::optional<Services::PushMessage>& m) {
            if (Exists()) Instance().OnMessageReceived(m);
        };
        auto& push = Services::PushService::Current();
        // Subscribed before the Android side starts, so that whatever the start delivers finds a
        // listener.
        push.Subscribe(std::move(listener));
        push.StartAndroidSide(TokenDir());
    }
    // Started even where push is not supported; the coroutine does its own platform check.
    Core::CoroutineRunner::Start(SendTokenIfNeededCoroutine());
    return facade;
}

void FirebaseMessagingFacade::SendTokenIfNeeded() { Core::CoroutineRunner::Start(SendTokenIfNeededCoroutine()); }

// Asks Android for the files directory and falls back to the persistent data path, both when the
// lookup reports failure and when it throws. The result may be empty if there is no such path
// either.
std::string FirebaseMessagingFacade::GetTokenDirNameOrFallback() {
    try {
        const auto found = AndroidFilesDir::TryGetFilesDirName();
        if (found.ok) {
            if constexpr (Core::Defs::IsVerboseLogging)
                Engine::Debug::Log("[FirebaseMessagingFacade.GetTokenDirNameOrFallback] filesDirName: " + found.directory);
            return found.directory;
        }
        const std::string fallback = PersistentDataPath();
        std::string line = "[FirebaseMessagingFacade.GetTokenDirNameOrFallback] TryGetFilesDirName: false, fallback: " + fallback;
        if (!IsBlank(found.explanation)) line += ", explanation: " + found.explanation;
        Engine::Debug::LogWarning(line);
        return fallback;
    } catch (const std::exception& e) {
        const std::string fallback = PersistentDataPath();
        Engine::Debug::LogWarning(
            "[FirebaseMessagingFacade.GetTokenDirNameOrFallback] An exception occured while calling TryGetFilesDirName. fallback: " +
            fallback);
        Engine::Debug::LogException(e);
        return fallback;
    }
}

std::string FirebaseMessagingFacade::TokenDir() {
    auto& s = S();
    // The optional separates "not looked up yet" from "looked up and empty", so an empty result is
    // cached too and the lookup with its warning runs once per world.
    if (!s.tokenDir) s.tokenDir = GetTokenDirNameOrFallback();
    return *s.tokenDir;
}

// Without a directory there is no file: a bare name would land in the working folder.
std::string FirebaseMessagingFacade::KnownTokenFilePath() {
    const std::string dir = TokenDir();
    return dir.empty() ? std::string() : (fs::path(dir) / "token-sent.txt").string();
}

std::string FirebaseMessagingFacade::NewTokenFilePath() {
    const std::string dir = TokenDir();
    return dir.empty() ? std::string() : (fs::path(dir) / "token.txt").string();
}

// Chooses which token file to send. If token.txt exists it is sent whatever the metadata says. If
// not, the stored metadata is compared with the current player, app version, time, language and
// time zone: a match ends the coroutine, a mismatch sends token-sent.txt again.
Engine::Routine FirebaseMessagingFacade::SendTokenIfNeededCoroutine() {
    if (Core::StorePlatform::RuntimePlatformCode() != Core::StorePlatform::AndroidPlatformCode) co_return;
    bool first = true;
    // Checks again each frame, with no time limit, until a player id is there; the flag keeps the
    // log to one line.
    while (IsBlank(Core::PlayerIdentity::PlayerId())) {
        if (first && Core::Defs::IsVerboseLogging)
            Engine::Debug::Log("[FirebaseMessagingFacade.SendTokenIfNeededCoroutine] Waiting for playerId available...");
        first = false;
        co_await Engine::NextFrame{};
    }
    const std::string playerId = Core::PlayerIdentity::PlayerId();
    const std::string newTokenFile = NewTokenFilePath();
    std::error_code ec;
    // The error_code overload does not throw; a failed query reads as "no new file".
    const bool newTokenExists = !newTokenFile.empty() && fs::exists(newTokenFile, ec);
    // One timestamp serves the time zone, the up-to-date check and the saved record, so they all
    // describe the same moment.
    const Engine::DateTime timestamp = Engine::DateTime::UtcNow();
    const std::string language = TokenMetadataStore::CurrentLanguage();
    const int32_t timeZone = TokenMetadataStore::CurrentTimeZone(timestamp);
    std::string tokenFile = newTokenFile;
    if (!newTokenExists) {
        const auto check = TokenMetadataStore::IsUpToDate(playerId, Core::VersionController::AppVersion, timestamp, language, timeZone);
        if constexpr (Core::Defs::IsVerboseLogging)
            Engine::Debug::Log(std::string("[FirebaseMessagingFacade.SendTokenIfNeededCoroutine] IsUpToDate: ") +
                               (check.upToDate ? "True" : "False") + ", reason: " + check.reason);
        if (check.upToDate) co_return;
        tokenFile = KnownTokenFilePath();
    }
    // Covers a missing directory as well as a device that has no token yet; neither is an error.
    if (tokenFile.empty() || !fs::exists(tokenFile, ec)) {
        if constexpr (Core::Defs::IsVerboseLogging)
            Engine::Debug::Log("[FirebaseMessagingFacade.SendTokenIfNeededCoroutine] tokenFileExists: False, tokenFilePath: " + tokenFile);
        co_return;
    }
    std::string token;
    {
        // The inner block closes the stream before the file is moved, since some systems refuse to
        // rename an open file. Binary mode keeps the bytes as written.
        std::ifstream in(tokenFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that cannot be opened has its fail bit set without end-of-file and stops here. An
        // empty file passes, gives an empty token and ends at the blank test below.
        if (!in.good() && !in.eof()) {
            Engine::Debug::Log(Engine::Format("[{0}] {1}: {2}", "FirebaseMessagingFacade.SendTokenIfNeededCoroutine", "Status", "Faulted"));
            Engine::Debug::Log(Engine::Format("[{0}] {1}: {2}", "FirebaseMessagingFacade.SendTokenIfNeededCoroutine", "Exception",
                                              "the token file cannot be read: " + tokenFile));
            co_return;
        }
        token = text.str();
    }
    if (IsBlank(token)) co_return;
    // Makes TryGetToken return the token before the server has confirmed it.
    if (Exists()) Instance().token_ = token;
    co_await SendTokenThenMoveCoroutine(playerId, timestamp, language, timeZone, token, tokenFile);
}

// Sends the token once signed in and finishes the bookkeeping in the reply callback. The
// parameters are taken by value so that the coroutine owns them over the frames it waits.
Engine::Routine FirebaseMessagingFacade::SendTokenThenMoveCoroutine(std::string playerId, Engine::DateTime timestamp,
                                                                    std::string language, int32_t timeZone, std::string token,
                                                                    std::string tokenFile) {
    bool first = true;
    while (!IsAuthorized()) {
        if (first && Core::Defs::IsVerboseLogging)
            Engine::Debug::Log("[FirebaseMessagingFacade.SendTokenThenMoveCoroutine] Waiting for IsAuthorized...");
        first = false;
        co_await Engine::NextFrame{};
    }
    auto* socket = WebSocketManager::Instance();
    // Ends without touching files or metadata, so a later SendTokenIfNeeded can start over.
    if (!socket) co_return;
    auto message = std::make_shared<Engine::Json>(RegisterPushMessage::Build(playerId, token, language, timeZone));
    // Built before sending, so that the saved metadata describes what was sent even if the
    // language or time zone changes before the reply.
    const TokenMetadata record(playerId, std::string(Core::VersionController::AppVersion), timestamp, language, timeZone, token);
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log(Engine::Format("[{0}] Sending token: {1}", "FirebaseMessagingFacade.SendTokenThenMoveCoroutine", record.ToString()));
    Engine::World* world = &Engine::World::Current();
    socket->SendWithCallback(
        std::string(RegisterPushMessage::EventName), message,
        WebSocketCallback([world, playerId, record, tokenFile](const Engine::Json* reply, const SocketPayload&, const SocketAttachments&) {
            // The reply comes later, and the token directory is looked up in the current world, so
            // the sender's world is put back first.
            Engine::World::Scope scope(*world);
            // Only a reply without an error code confirms; none confirms nothing.
            if (!reply) {
                Engine::Debug::LogWarning(Engine::Format("[{0}] {1}: {2}", "FirebaseMessagingFacade.SendTokenThenMoveCoroutine+Callback",
                                                         "errorCode", "no reply"));
                return;
            }
            // Only the presence of the key is tested: any value under "err_code", even zero,
            // counts as a refusal.
            if (auto it = reply->find("err_code"); it != reply->end()) {
                Engine::Debug::LogWarning(Engine::Format("[{0}] {1}: {2}", "FirebaseMessagingFacade.SendTokenThenMoveCoroutine+Callback",
                                                         "errorCode", it->dump()));
                return;
            }
            const std::string known = KnownTokenFilePath();
            // When token-sent.txt itself was sent again, source and target are the same file, and
            // the remove below would delete the only copy. In that case just the metadata is
            // saved.
            if (!SamePathIgnoringCase(tokenFile, known)) {
                std::error_code ec;
                // Clears the way for the rename, which may fail on some systems when the target
                // exists. A target that is already missing sets no error.
                fs::remove(known, ec);
                if (!ec) fs::rename(tokenFile, known, ec);
                if (ec) {
                    Engine::Debug::LogWarning(
                        "[FirebaseMessagingFacade.SendTokenThenMoveCoroutine+Callback] An error occurred moving the file. See next "
                        "exception message for details.");
                    Engine::Debug::LogWarning(ec.message());
                    // Leaves before the save: metadata must not claim a confirmed token whose file
                    // is not in place. The next attempt finds token.txt still there and sends it
                    // again.
                    return;
                }
            }
            TokenMetadataStore::Save(playerId, record);
        }));
}

// With a player id, only that player's metadata is deleted and token-sent.txt stays, so the token
// can be read from it and sent again. Without an id there is no record to address, so the file
// itself is removed. That remove may throw, which the handler turns into warnings.
void FirebaseMessagingFacade::InvalidateKnownToken() {
    try {
        std::string id;
        if (Core::PlayerIdentity::TryGetPlayerId(id) && !IsBlank(id)) {
            TokenMetadataStore::Delete(id);
            return;
        }
        const std::string known = KnownTokenFilePath();
        if (!known.empty()) fs::remove(known);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(
            "[FirebaseMessagingFacade.InvalidateKnownToken] An error occurred deleting token file. See next exception message for details.");
        Engine::Debug::LogException(e);
    }
}

// Updates only the token in memory; sending works from the files. A null token leaves the previous
// one in place.
void FirebaseMessagingFacade::OnTokenReceived(const std::optional<std::string>& token) {
    if (!token) {
        Engine::Debug::LogWarning("[FirebaseMessagingFacade.OnTokenReceived] token: null");
        return;
    }
    token_ = token;
}

// Messages are only logged, and only in verbose builds; otherwise a message that is present has no
// effect here.
void FirebaseMessagingFacade::OnMessageReceived(const std::optional<Services::PushMessage>& message) {
    if (!message) {
        Engine::Debug::LogWarning("[FirebaseMessagingFacade.OnMessageReceived] message: null");
        return;
    }
    if constexpr (Core::Defs::IsVerboseLogging) {
        const auto& m = *message;
        std::string line = "[FirebaseMessagingFacade.OnMessageReceived] MessageId: " + m.messageId + ", MessageType: " + m.messageType +
                           ", Priority: " + m.priority + ", From: " + m.from + ", To: " + m.to + ", CollapseKey: " + m.collapseKey +
                           ", NotificationOpened: " + (m.notificationOpened ? "True" : "False") +
                           Engine::Format(", {0}: {1}", "Link", m.link);
        // The error fields are optional and are left out of the line when absent.
        if (m.error) line += ", Error: " + *m.error;
        if (m.errorDescription) line += ", ErrorDescription: " + *m.errorDescription;
        line += Engine::Format(", {0}: {1}", "RawData", m.rawData);
        Engine::Debug::Log(line);
        if (m.notification) {
            const auto& n = *m.notification;
            Engine::Debug::Log("[FirebaseMessagingFacade.OnMessageReceived] Title: " + n.title + ", Body: " + n.body + ", Badge: " +
                               n.badge + ", Color: " + n.color + ", Tag: " + n.tag + ", ClickAction: " + n.clickAction +
                               ", ChannelId: " + n.channelId + ", Icon: " + n.icon + ", Sound: " + n.sound);
        }
    }
}

}  // namespace Quillory::Analytics
