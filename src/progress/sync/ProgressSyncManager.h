#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Routine.h"
#include "progress/items/CurrencyItem.h"
#include "progress/slots/base/IProgressCommandSink.h"
#include "progress/slots/base/ProgressCommand.h"
#include "progress/sync/ProgressOperation.h"

namespace Quillory {

class Slot;

// The one gateway of progress changes to the server: numbers every command, groups the commands
// of one user action into a snapshot (command 63), keeps every unconfirmed message in a pending
// list persisted before it is emitted as "update_progress", and handles the server's verdict.
// One per world (Instance()); main thread only.
class ProgressSyncManager : public IProgressCommandSink {
public:
    enum class SnapshotResult : int32_t { None = 0, Success = 1, Fail = 2 };
    struct SnapshotCallback {
        SnapshotResult result = SnapshotResult::None;
        uint32_t errorCode = 0;
        std::function<void()> action;
        uint32_t id = 0;
    };
    struct PendingEntry {
        std::string index;
        SocketPayload message;  // the very object that is emitted; null when the stored one was unreadable
    };

    // What the manager needs of subsystems that are wired in later; the defaults stand until then.
    struct Hooks {
        // The sign-in scene has fully synchronised the progress (nothing is sent before).
        std::function<bool()> isFullySynchronized;
        // Session restart: reset the authorisation, sign in automatically (SessionRestart by default).
        std::function<void(bool resetAuthorization, bool autoSignIn)> restartSession;
        // The device's unique identifier (the first index suffix); the sign-in's by default.
        std::function<std::string()> deviceUniqueId;
        // The current text of the "CommandsWithFullSlots" configuration.
        std::function<std::string()> fullSlotConfigText;
    };

    static constexpr const char* kPendingKeyPrefix = "PrUpCmKey-commands-cache-";
    static constexpr const char* kHeldKeyPrefix = "NotSlotCommandsStorageKey-commands-cache-";
    static constexpr const char* kLastValidKeyPrefix = "lvIndxKey-";
    static constexpr const char* kCounterKey = "curComIndxKey";
    static constexpr const char* kSuffixKey = "sufComIndxKey";
    static constexpr int32_t kFullSlotsConfigId = 14;
    // The reply to "get_last_command": seconds to wait, tries before the session restarts, and the
    // first pause between tries (doubled each time).
    static constexpr float kLastCommandTimeout = 15.0f;
    static constexpr int32_t kLastCommandTries = 3;
    static constexpr float kLastCommandBackoff = 1.0f;

    ProgressSyncManager();
    ~ProgressSyncManager();
    ProgressSyncManager(const ProgressSyncManager&) = delete;
    ProgressSyncManager& operator=(const ProgressSyncManager&) = delete;

    static ProgressSyncManager& Instance();
    // Makes this world's stream (created on first use) the sink of the slots' commands.
    static void ServeSlotCommands();
    // Set before the first Instance() (or at any time for the later ones).
    static Hooks& GetHooks();

    static bool SendingAllowed();
    static void SetSendingAllowed(bool allowed);

    Engine::Event<> UpdateFailed;
    Engine::Event<> UpdateRejected;
    Engine::Event<> PendingCommandsEmptied;
    Engine::Event<> LastCommandReceived;
    // Raised by the currency operations with the changed currency item.
    Engine::Event<const std::shared_ptr<CurrencyItem>&> CurrencyAdded;
    Engine::Event<const std::shared_ptr<CurrencyItem>&> CurrencySpent;

    // Batches.
    void BeginChanges(ProgressOperation operation);
    void EndChanges(const std::optional<Engine::Json>& extra = std::nullopt);
    bool IsInBatch() const { return nesting_ > 0; }
    // The operation of the innermost open batch; none outside a batch.
    std::optional<ProgressOperation> CurrentOperation() const {
        if (operations_.empty()) return std::nullopt;
        return static_cast<ProgressOperation>(operations_.back());
    }
    uint32_t AddCallback(std::function<void()> action, SnapshotResult result, uint32_t errorCode = 0);
    void RemoveCallback(uint32_t id);

    // Commands.
    void QueueCommand(const Engine::Json& payload, ProgressCommand command, Slot* slot) override;
    void QueueCommandForSlots(const Engine::Json& payload, ProgressCommand command, const std::vector<Slot*>& slots);
    void SendCommand(const Engine::Json& payload, ProgressCommand command, const std::vector<Slot*>& slots);
    SocketPayload BuildCommand(ProgressCommand command, const std::string& index, const Engine::Json& payload,
                               const std::vector<Slot*>& slots);
    std::string NextIndex();
    void Send(const std::string& index, const SocketPayload& message);
    void SendEmptyCommand();
    void FlushHeldCommands();

    // Configuration.
    void ParseFullSlotConfig(const std::string& text);
    void OnConfigReceived(int32_t configId);

    // Replies and recovery.
    void OnUpdateProgressReply(const Engine::Json* reply, const SocketPayload& request);
    void ExecuteCallbacks(const std::string& index, SnapshotResult result, uint32_t code);
    void OnAuthorized();
    void OnLastCommandReply(const Engine::Json* reply);
    void ResendAfter(const std::string& serverIndex);
    std::string GetLastValidIndex(const std::string& playerId);
    void SetLastValidIndex(const std::string& index);
    const std::optional<std::string>& LastCommandIndex() const { return lastCommandIndex_; }
    void SetLastCommandIndex(std::optional<std::string> v) { lastCommandIndex_ = std::move(v); }
    const std::optional<std::string>& LastCommandDeviceId() const { return lastCommandDeviceId_; }
    void SetLastCommandDeviceId(std::optional<std::string> v) { lastCommandDeviceId_ = std::move(v); }
    void ClearPendingCommands();
    // The server has answered "get_last_command" in this authorisation.
    bool LastCommandAnswered() const { return lastCommandAnswered_; }
    // Drops what the server confirmed of the pending list and re-sends the rest, after the index
    // the server last reported; marks the commands as re-sent.
    void ResendAfterLastConfirmed();
    // Cleared when a quiet re-authorisation starts, set once its pending commands are handled.
    static bool CommandsResent();
    static void SetCommandsResent(bool on);
    // Set when a whole-progress upload was answered (or the sign-in left its cached-commands step early).
    static bool ReplaceDone();
    static void SetReplaceDone(bool on);

    // State, for the sign-in flow and tests.
    const std::vector<PendingEntry>& PendingCommands() const { return pending_; }
    const std::deque<SocketPayload>& HeldCommands() const { return held_; }
    const Engine::Json& CurrentSnapshot() const { return snapshot_; }
    const std::map<int32_t, std::vector<int32_t>>& FullSlotCommands() const { return fullSlotCommands_; }
    const std::vector<int32_t>& FullSlotsAlways() const { return fullSlotsAlways_; }
    bool HasFailureTexts(const std::string& index) const { return failureTexts_.count(index) > 0; }

private:
    struct Statics;
    static Statics& S();
    void Emit(const SocketPayload& message);
    void SavePending();
    void SaveHeld();
    void AddToSnapshot(const Engine::Json& value, const std::string& key);
    void SendSnapshot();
    void ResetBatch();
    void FrameCheck(bool sendWhenStale);
    std::string SnapshotLogText() const;
    std::string OwnerId() const;
    std::string PendingKey();
    std::string HeldKey();
    void EnsureOwner();
    void LoadStoredLists();
    int32_t FrameNumber() const;
    Engine::Routine FlushRoutine();
    Engine::Routine LastCommandRoutine(uint64_t generation);
    void RequestLastCommand();
    bool IsFullySynchronized() const;

    std::optional<std::string> owner_;  // the player whose lists and last valid index are loaded
    std::vector<PendingEntry> pending_;
    std::deque<SocketPayload> held_;
    std::optional<int32_t> counter_;
    std::optional<std::string> suffix_;
    std::optional<std::string> lastValidIndex_;
    std::optional<std::string> lastCommandIndex_;
    std::optional<std::string> lastCommandDeviceId_;

    Engine::Json snapshot_ = Engine::Json::object();
    std::vector<std::string> innerIndices_;
    std::vector<int32_t> operations_;
    int32_t nesting_ = 0;
    int32_t startFrame_ = -1;
    std::vector<SnapshotCallback> currentCallbacks_;
    Engine::RoutineHandle flushRoutine_;
    bool flushStarted_ = false;

    std::map<std::string, std::vector<SnapshotCallback>> keptCallbacks_;
    std::map<std::string, std::vector<std::string>> keptInnerIndices_;
    std::map<std::string, Engine::Json> failureTexts_;

    std::map<int32_t, std::vector<int32_t>> fullSlotCommands_;
    std::vector<int32_t> fullSlotsAlways_;

    // The "get_last_command" exchange of the current authorisation.
    uint64_t lastCommandGeneration_ = 0;
    bool lastCommandAnswered_ = false;
    bool lastCommandFailed_ = false;

    WebSocketCallback updateHandler_;
    WebSocketCallback lastCommandHandler_;
    Engine::Event<>::Token authorizedToken_ = 0;
    Engine::Event<>::Token switchedOffToken_ = 0;
    Engine::Event<>::Token synchronizedToken_ = 0;
};

}  // namespace Quillory
