/*
 * Delivers progress commands to the server over the web socket and keeps them in stored lists
 * until they are confirmed. A command passes from SendCommand through BuildCommand to Send, which
 * stores it as pending and emits it, or adds it to the open batch. BeginChanges and EndChanges
 * nest, and the outermost end sends the batch as one Snapshot command. A reply to update_progress
 * either trims the pending list or drops it and reacts by error code. After authorisation the
 * stored lists are loaded and get_last_command is requested; ResendAfter then sends what the
 * server still lacks.
 */
#include "progress/sync/ProgressSyncManager.h"


#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>

#include "core/platform/VersionController.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/AuthorizationState.h"
#include "net/SessionRestart.h"
#include "net/SignInNeighbours.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "net/storage/PrefsStorage.h"
#include "platform/crypto/Crc32.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/ProgressCommandSink.h"
#include "progress/slots/base/ProgressSlotId.h"
#include "progress/slots/base/Slot.h"
#include "progress/sync/ProgressSyncSwitch.h"
#include "progress/sync/SlotsSync.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

using Engine::Json;

// Kept per world and apart from the manager, so the static flags and hooks can be read or set
// without creating the manager and running its constructor.
struct ProgressSyncManager::Statics {
    // While this is false, Send still stores each unbatched command as pending but does not emit
    // it. ResendAfter emits the backlog and sets it back to true.
    bool sendingAllowed = true;
    bool commandsResent = false;
    bool replaceDone = false;
    // Incremented before use, so the first id is 1 and 0 stays free as AddCallback's answer for
    // "not registered".
    uint32_t callbackCounter = 0;
    Hooks hooks;
};

namespace {

// Command ids that Send keeps in held_ while sync is off. Other commands sent in that state are
// not kept for later.
constexpr int32_t kHeldKinds[] = {static_cast<int32_t>(ProgressCommand::AnalyticsProgress)};

// Invalid UTF-8 is replaced instead of throwing, so a broken string in a slot or reply cannot stop
// a command from being stored or logged.
std::string Compact(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Missing, null and non-object input all give an empty string. A value that is not a string comes
// back as its JSON text, so the number 12 becomes "12".
std::string TextOf(const Json& j, const char* key) {
    if (!j.is_object()) return {};
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : Compact(*it);
}

// "err_code" as an unsigned 32-bit number; 0 when absent, and for a value that is no number
// the highest code (a rejection, never a false confirmation).
uint32_t ErrorCode(const Json& reply) {
    auto it = reply.find("err_code");
    if (it == reply.end() || it->is_null()) return 0;
    std::optional<uint32_t> v;
    // The unsigned test comes first because is_number_integer is also true for unsigned values. An
    // object or array matches no branch, leaves v empty and so ends as 4294967295.
    if (it->is_number_unsigned()) v = Engine::CheckedIntegerCast<uint32_t>(it->get<uint64_t>());
    else if (it->is_number_integer()) v = Engine::CheckedIntegerCast<uint32_t>(it->get<int64_t>());
    else if (it->is_number_float()) v = Engine::RoundToInteger<uint32_t>(it->get<double>());
    else if (it->is_string()) v = Engine::ParseIntegerAnyStyle<uint32_t>(it->get_ref<const std::string&>());
    else if (it->is_boolean()) v = it->get<bool>() ? 1u : 0u;
    return v.value_or(std::numeric_limits<uint32_t>::max());
}

// Gives 0 when the id is absent, not an integer or outside the int32 range, so log texts can be
// built from a malformed message.
int32_t MessageId(const Json& message) {
    auto it = message.find("id");
    if (it == message.end() || !it->is_number_integer()) return 0;
    return Engine::IntegerOf<int32_t>(*it).value_or(0);
}

// 16 random bytes written as 32 hex digits. NextIndex falls back on this when no device id is
// available.
std::string RandomDeviceId() {
    std::vector<uint8_t> bytes(16);
    Crypto::SecureRandom::Fill(bytes);
    return Crypto::Digest::ToHex(bytes);
}

}  // namespace

ProgressSyncManager::Statics& ProgressSyncManager::S() { return Engine::World::Current().Get<Statics>(); }

ProgressSyncManager& ProgressSyncManager::Instance() { return Engine::World::Current().Get<ProgressSyncManager>(); }

// The sink gets a function rather than a reference, so the manager of the current world is looked
// up when that function runs, not here.
void ProgressSyncManager::ServeSlotCommands() {
    ProgressCommandSink::Current().SetSource([]() -> IProgressCommandSink& { return Instance(); });
}

ProgressSyncManager::Hooks& ProgressSyncManager::GetHooks() { return S().hooks; }

bool ProgressSyncManager::SendingAllowed() { return S().sendingAllowed; }
void ProgressSyncManager::SetSendingAllowed(bool allowed) { S().sendingAllowed = allowed; }
bool ProgressSyncManager::CommandsResent() { return S().commandsResent; }
void ProgressSyncManager::SetCommandsResent(bool on) { S().commandsResent = on; }
bool ProgressSyncManager::ReplaceDone() { return S().replaceDone; }
void ProgressSyncManager::SetReplaceDone(bool on) { S().replaceDone = on; }

// Uses the index from the latest get_last_command reply; if that reply carried none, the empty
// string is compared instead. The flag is set after the resend has run.
void ProgressSyncManager::ResendAfterLastConfirmed() {
    ResendAfter(lastCommandIndex_.value_or(std::string()));
    SetCommandsResent(true);
}

ProgressSyncManager::ProgressSyncManager() {
    updateHandler_ = WebSocketCallback([this](const Json* d, const SocketPayload& r, const SocketAttachments&) {
        OnUpdateProgressReply(d, r);
    });
    lastCommandHandler_ = WebSocketCallback(
        [this](const Json* d, const SocketPayload&, const SocketAttachments&) { OnLastCommandReply(d); });
    WebSocketCallbacks::AddCallback("update_progress", updateHandler_);
    WebSocketCallbacks::AddCallback("get_last_command", lastCommandHandler_);
    auto& auth = AuthorizationState::Current();
    authorizedToken_ = auth.Authorized.Add([this] { OnAuthorized(); }).Detach();
    // Authorisation may have happened before this subscription, in which case the event has
    // already passed and its work is done here by hand.
    if (auth.IsAuthorized()) OnAuthorized();
    switchedOffToken_ = ProgressSyncSwitch::SwitchedOff().Add([this] { ClearPendingCommands(); }).Detach();
    synchronizedToken_ = SlotsSync::Instance().Synchronized.Add([this] { FlushHeldCommands(); }).Detach();
    const auto& hooks = S().hooks;
    ParseFullSlotConfig(hooks.fullSlotConfigText ? hooks.fullSlotConfigText() : std::string());
}

ProgressSyncManager::~ProgressSyncManager() {
    // Services may be torn down before the manager, so each one is looked up and skipped when
    // absent instead of being fetched through its usual accessor.
    Engine::World* w = Engine::World::CurrentOrNull();
    if (!w) return;
    if (auto* callbacks = w->Find<WebSocketCallbacks::Statics>()) {
        (void)callbacks;
        WebSocketCallbacks::RemoveCallback("update_progress", updateHandler_);
        WebSocketCallbacks::RemoveCallback("get_last_command", lastCommandHandler_);
    }
    if (auto* auth = w->Find<AuthorizationState>()) auth->Authorized.Remove(authorizedToken_);
    if (auto* slots = w->Find<SlotsSync>()) slots->Synchronized.Remove(synchronizedToken_);
}

// Without the hook the answer is false, and Send then refuses commands.
bool ProgressSyncManager::IsFullySynchronized() const {
    const auto& f = S().hooks.isFullySynchronized;
    return f && f();
}

int32_t ProgressSyncManager::FrameNumber() const { return Engine::Time::frameCount(); }

// The lists and the last valid index are stored under the player they were loaded for, so that a
// reply that lands after an account switch never writes one player's pair under another's keys.
std::string ProgressSyncManager::OwnerId() const { return owner_ ? *owner_ : MyPlayerInfo::PlayerId(); }
std::string ProgressSyncManager::PendingKey() { return kPendingKeyPrefix + OwnerId(); }
std::string ProgressSyncManager::HeldKey() { return kHeldKeyPrefix + OwnerId(); }

// Call before touching pending_ or held_: it swaps in the current player's lists if another
// player's, or none, are loaded. When the owner already matches, it does nothing.
void ProgressSyncManager::EnsureOwner() {
    if (!owner_ || *owner_ != MyPlayerInfo::PlayerId()) LoadStoredLists();
}

void ProgressSyncManager::LoadStoredLists() {
    auto& prefs = PrefsStorage::Instance();
    const std::string player = MyPlayerInfo::PlayerId();
    // Must be set before PendingKey and HeldKey are used below, since both build their key from
    // the owner.
    owner_ = player;
    pending_.clear();
    if (!player.empty()) {
        const std::string key = PendingKey();
        if (!prefs.HasString(key)) prefs.SetString(key, "[]");
        // Parsing is set not to throw: unreadable text gives a value that is not an array, so the
        // list starts empty and an error is logged. The stored text stays as it is until the next
        // SavePending.
        const Json stored = Engine::JsonText::Parse(prefs.GetStringOrDefault(key, "[]"), nullptr, false);
        if (stored.is_array()) {
            for (const auto& e : stored) {
                if (!e.is_object()) continue;
                // An entry without a message object keeps its index with a null message. It can
                // still be matched against the server's index, and ResendAfter sends an empty
                // object in its place.
                PendingEntry entry{TextOf(e, "i"), nullptr};
                auto d = e.find("d");
                if (d != e.end() && d->is_object()) entry.message = std::make_shared<Json>(*d);
                pending_.push_back(std::move(entry));
            }
        } else {
            Engine::Debug::LogError("[ProgressSyncManager] stored pending commands are unreadable");
        }
    }
    held_.clear();
    if (!player.empty()) {
        const Json stored = Engine::JsonText::Parse(prefs.GetStringOrDefault(HeldKey(), "[]"), nullptr, false);
        if (stored.is_array()) {
            for (const auto& e : stored) {
                if (e.is_object()) held_.push_back(std::make_shared<Json>(e));
            }
        }
    }
    // The cached value belonged to the previous owner. GetLastValidIndex reads the new one from
    // the prefs when it is first needed.
    lastValidIndex_.reset();
}

// ---- indices and commands ----

std::string ProgressSyncManager::NextIndex() {
    auto& prefs = PrefsStorage::Instance();
    // The suffix is chosen once and stored, so later starts go on using it even if the hook would
    // by then return another device id.
    if (!suffix_) {
        if (!prefs.HasString(kSuffixKey)) {
            const auto& f = S().hooks.deviceUniqueId;
            std::string device = f ? f() : SignInNeighbours::Current().DeviceUniqueId();
            if (device.empty()) device = RandomDeviceId();
            prefs.SetString(kSuffixKey, device);
        }
        suffix_ = prefs.GetStringOrEmpty(kSuffixKey);
    }
    if (!counter_) counter_ = prefs.GetInt32OrDefault(kCounterKey, 0);
    // The counter never runs out in practice; the wrap is explicit rather than an overflow.
    const int32_t next = *counter_ == std::numeric_limits<int32_t>::max() ? 1 : *counter_ + 1;
    counter_ = next;
    // Written on each call, so the next start continues counting from here rather than repeating
    // earlier numbers.
    prefs.SetInt32(kCounterKey, next);
    // The index is the CRC-32 of suffix and counter joined as text: with suffix "ab" and counter 7
    // it is the checksum of "ab7". Neighbouring commands therefore get unrelated-looking indices,
    // and their order is known only from the pending list.
    const uint32_t crc = Crypto::Crc32::Compute(*suffix_ + std::to_string(next));
    // Eight digits and the terminating zero. The padding keeps the length fixed, so 0x1f becomes
    // "0000001f".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", crc);
    return hex;
}

SocketPayload ProgressSyncManager::BuildCommand(ProgressCommand command, const std::string& index, const Json& payload,
                                                const std::vector<Slot*>& slots) {
    Json hashes = Json::object();
    Json texts = Json::object();
    for (Slot* slot : slots) {
        if (!slot) continue;
        const std::string id = SlotIdText(slot->SlotId());
        hashes[id] = slot->Hash();
        // Three views of the slot taken while the command is built. They are not part of the
        // command; OnUpdateProgressReply sends them as logging_slot_fail if the server rejects it.
        texts[id] = Json::array({slot->StoredText(), Slot::Compact(slot->Data()), slot->GetCanonicalText()});
    }
    auto message = std::make_shared<Json>(Json::object());
    Json& m = *message;
    m["id"] = static_cast<int32_t>(command);
    // A command outside a batch carries its index as "i" and is confirmed by it. Inside a batch it
    // carries "ci", because the reply's "i" is that of the whole snapshot. The inner index is
    // remembered so that the snapshot's reply can release its failure texts.
    if (nesting_ < 1) {
        m["i"] = index;
    } else {
        m["ci"] = index;
        innerIndices_.push_back(index);
    }
    m["p"] = payload.is_null() ? Json::object() : payload;
    m["h"] = std::move(hashes);
    m["v"] = Core::VersionController::AppVersion;
    // Configured slots also travel with their whole data under "s", not just their hash. A slot
    // qualifies if it is listed for this command or in the always list, but it must be among the
    // slots passed in. With nothing to add, "s" is left out.
    if (!fullSlotCommands_.empty() || !fullSlotsAlways_.empty()) {
        const auto listed = fullSlotCommands_.find(static_cast<int32_t>(command));
        Json full = Json::object();
        for (Slot* slot : slots) {
            if (!slot) continue;
            const int32_t id = static_cast<int32_t>(slot->SlotId());
            const bool forCommand = listed != fullSlotCommands_.end() &&
                                    std::find(listed->second.begin(), listed->second.end(), id) != listed->second.end();
            const bool always = std::find(fullSlotsAlways_.begin(), fullSlotsAlways_.end(), id) != fullSlotsAlways_.end();
            if (forCommand || always) full[SlotIdText(slot->SlotId())] = slot->Data();
        }
        if (!full.empty()) m["s"] = std::move(full);
    }
    // Kept in memory until a reply naming this index, or the snapshot around it, erases the entry.
    failureTexts_[index] = std::move(texts);
    return message;
}

void ProgressSyncManager::QueueCommand(const Json& payload, ProgressCommand command, Slot* slot) {
    QueueCommandForSlots(payload, command, std::vector<Slot*>{slot});
}

// The command is built before the slots are saved, so BuildCommand reads StoredText ahead of Save.
// Keep this order, or the failure log may lose the difference between stored and current data.
// Null slots are skipped here and in BuildCommand.
void ProgressSyncManager::QueueCommandForSlots(const Json& payload, ProgressCommand command,
                                               const std::vector<Slot*>& slots) {
    SendCommand(payload, command, slots);
    for (Slot* slot : slots) {
        if (slot) slot->Save();
    }
}

// Does not save the slots; use QueueCommandForSlots when they must be stored as well.
void ProgressSyncManager::SendCommand(const Json& payload, ProgressCommand command, const std::vector<Slot*>& slots) {
    const std::string index = NextIndex();
    Send(index, BuildCommand(command, index, payload, slots));
}

void ProgressSyncManager::SendEmptyCommand() {
    QueueCommandForSlots(Json::object(), ProgressCommand::EmptyCommand, {});
}

void ProgressSyncManager::Send(const std::string& index, const SocketPayload& message) {
    if (!message) return;
    if (Core::Defs::IsOfflineMode()) return;
    if (!IsFullySynchronized()) {
        Engine::Debug::LogError(Engine::Format(
            "ERROR! Команда с индексом {0} вызвалась до завершения инициализации прогресса!!", MessageId(*message)));
        return;
    }
    EnsureOwner();
    // An unset switch counts as sync being on. With sync off the command skips the pending list,
    // yet its index is recorded as the last valid one, and a held kind is stored for
    // FlushHeldCommands.
    const auto syncOff = ProgressSyncSwitch::SyncOff();
    if (syncOff && *syncOff) {
        SetLastValidIndex(index);
        const int32_t id = MessageId(*message);
        if (std::find(std::begin(kHeldKinds), std::end(kHeldKinds), id) != std::end(kHeldKinds)) {
            held_.push_back(message);
            SaveHeld();
        }
        return;
    }
    // Depth 0 means a command of its own or a finished snapshot. Both are written to the pending
    // list, and if sending is not allowed they wait there for ResendAfter.
    if (nesting_ < 1) {
        pending_.push_back({index, message});
        SavePending();
        // On disk before it can reach the server: a process that dies now re-sends it later.
        PrefsStorage::Instance().Save();
        Engine::World::Current().PassCrashPoint("progress-stored");
        if (SendingAllowed()) {
            Emit(message);
            Engine::World::Current().PassCrashPoint("progress-sent");
        }
        return;
    }
    // Copies the operations open at this moment, outermost first. A command issued inside
    // operation B, itself opened inside A, gets "u" as [A, B].
    Json ops = Json::array();
    for (int32_t op : operations_) ops.push_back(op);
    (*message)["u"] = std::move(ops);
    AddToSnapshot(*message, "c");
}

void ProgressSyncManager::Emit(const SocketPayload& message) {
    (*message)["new_err"] = 1;
    // Without a socket nothing goes out and no error is raised. The command is still in the
    // pending list and is emitted again by the next ResendAfter that finds it there.
    if (auto* socket = WebSocketManager::Instance()) socket->Send("update_progress", message);
}

// ---- batches ----

void ProgressSyncManager::AddToSnapshot(const Json& value, const std::string& key) {
    // The first value under a key creates its array and later ones are appended, so commands ("c")
    // and extras ("a") keep the order in which they were added.
    auto it = snapshot_.find(key);
    if (it != snapshot_.end()) {
        if (!it->is_array()) {
            Engine::Debug::LogError("[Snapshots] Cant Add to Snapshot");
            return;
        }
        it->push_back(value);
        return;
    }
    snapshot_[key] = Json::array({value});
}

std::string ProgressSyncManager::SnapshotLogText() const { return Compact(snapshot_); }

// Does nothing while the batch is in the frame it was opened in. Otherwise it logs, and sends the
// collected content only on request: EndChanges passes false because it sends by itself once the
// depth reaches 0.
void ProgressSyncManager::FrameCheck(bool sendWhenStale) {
    if (startFrame_ == FrameNumber()) return;
    if (startFrame_ == -1) {
        Engine::Debug::LogError(
            "[Snapshots] Snapshot Frame not inited (possible call End without call Start first): \n" + SnapshotLogText());
    } else {
        Engine::Debug::LogError(
            "[Snapshots] Last Snapshot not sended (possible not called End in frame when called Start): \n" +
            SnapshotLogText());
    }
    if (sendWhenStale) SendSnapshot();
}

void ProgressSyncManager::BeginChanges(ProgressOperation operation) {
    // Started with the first batch that finds a coroutine runner. Without one the flag stays false
    // and the next BeginChanges tries again.
    if (!flushStarted_ && Core::CoroutineRunner::Instance()) {
        flushStarted_ = true;
        flushRoutine_ = Core::CoroutineRunner::Start(FlushRoutine());
    }
    if (startFrame_ == -1) startFrame_ = FrameNumber();
    // A batch left open in an earlier frame is closed first. FrameCheck sends it and resets the
    // depth, so the batch opened now starts again at depth 1 and does not mix with the old
    // commands.
    if (startFrame_ != FrameNumber()) {
        FrameCheck(true);
        startFrame_ = FrameNumber();  // the batch opened now belongs to this frame
    }
    // Depth and operation stack grow together. Two begins and two ends run through 1, 2, 1, 0, and
    // the snapshot goes out at the last step.
    ++nesting_;
    operations_.push_back(static_cast<int32_t>(operation));
}

void ProgressSyncManager::EndChanges(const std::optional<Json>& extra) {
    --nesting_;
    if (operations_.empty()) {
        Engine::Debug::LogError("[Snapshots] Actual types Count == 0 (possible call End without call Start first): \n" +
                                SnapshotLogText());
    } else {
        operations_.pop_back();
    }
    // Added before the send below so that it travels in this snapshot. An extra alone is enough to
    // make the snapshot non-empty and have it sent.
    if (extra) AddToSnapshot(*extra, "a");
    FrameCheck(false);
    if (nesting_ < 1) SendSnapshot();
}

void ProgressSyncManager::SendSnapshot() {
    // A batch that collected nothing sends no command. It is just reset, and callbacks registered
    // in it are discarded without running.
    if (!snapshot_.empty()) {
        // Send looks at the depth: if it were still above 0, the snapshot would be added to itself
        // instead of being stored and emitted.
        nesting_ = 0;
        const std::string index = NextIndex();
        auto message = std::make_shared<Json>(Json::object());
        (*message)["id"] = static_cast<int32_t>(ProgressCommand::Snapshot);
        (*message)["i"] = index;
        (*message)["p"] = snapshot_;
        // Callbacks and inner indices are filed under the snapshot's index before sending, because
        // ResetBatch clears the current ones and the reply brings back only the index.
        keptCallbacks_[index] = currentCallbacks_;
        keptInnerIndices_[index] = innerIndices_;
        Send(index, message);
    }
    ResetBatch();
}

void ProgressSyncManager::ResetBatch() {
    currentCallbacks_.clear();
    snapshot_ = Json::object();
    innerIndices_.clear();
    operations_.clear();
    nesting_ = 0;
    startFrame_ = -1;
}

// Catches a batch whose EndChanges did not come. Opened in frame 10, it is left alone at the end
// of frame 10 and sent at the end of frame 11 if no new batch has flushed it before.
Engine::Routine ProgressSyncManager::FlushRoutine() {
    while (true) {
        co_await Engine::EndOfFrame{};
        if (startFrame_ != -1 && startFrame_ != FrameNumber()) FrameCheck(true);
    }
}

// Works only inside an open batch; otherwise, or for an empty action, it returns 0 and registers
// nothing. An errorCode of 0 makes a Fail callback run for any error.
uint32_t ProgressSyncManager::AddCallback(std::function<void()> action, SnapshotResult result, uint32_t errorCode) {
    if (nesting_ < 1 || !action) return 0;
    const uint32_t id = ++S().callbackCounter;
    currentCallbacks_.push_back({result, errorCode, std::move(action), id});
    return id;
}

// Searches the snapshots awaiting a reply as well as the open batch. An unknown id, or 0, changes
// nothing.
void ProgressSyncManager::RemoveCallback(uint32_t id) {
    auto drop = [id](std::vector<SnapshotCallback>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [id](const SnapshotCallback& c) { return c.id == id; }),
                   list.end());
    };
    for (auto& [index, list] : keptCallbacks_) drop(list);
    drop(currentCallbacks_);
}

// ---- held commands and configuration ----

void ProgressSyncManager::FlushHeldCommands() {
    // Both checks must come before the loop. Unsynchronised, Send would drop the messages already
    // taken from held_; with sync off it would put held kinds back at the end, and the loop would
    // not finish.
    if (!IsFullySynchronized()) return;
    const auto syncOff = ProgressSyncSwitch::SyncOff();
    if (syncOff && *syncOff) return;
    EnsureOwner();
    BeginChanges(ProgressOperation::None);
    while (!held_.empty()) {
        SocketPayload message = held_.front();
        held_.pop_front();
        Send(NextIndex(), message);
    }
    // The emptied held list is committed with the snapshot that carries its commands.
    SaveHeld();
    EndChanges();
}

// Expects an object keyed by app version. If this version's entry is {"commands": {"12": [3, 4]},
// "slots": [5]}, command 12 carries slots 3 and 4 in full when it touches them, and any command
// touching slot 5 carries that one. Empty text or a missing version leaves the current lists as
// they are.
void ProgressSyncManager::ParseFullSlotConfig(const std::string& text) {
    if (text.empty()) return;
    const Json versions = Engine::JsonText::Parse(text, nullptr, false);
    if (!versions.is_object()) {
        Engine::Debug::LogError("ParseFullSlotConfig error: versionDict == null");
        return;
    }
    const std::string version = Core::VersionController::AppVersion;
    auto data = versions.find(version);
    if (data == versions.end()) {
        Engine::Debug::Log("ParseFullSlotConfig: versionDict not contains version " + version);
        return;
    }
    if (!data->is_object()) {
        Engine::Debug::LogError("ParseFullSlotConfig error: dataDict == null");
        return;
    }
    auto toInt = [](const Json& v) -> std::optional<int32_t> {
        if (v.is_number_integer()) return Engine::IntegerOf<int32_t>(v);
        if (v.is_number_float()) return Engine::RoundToInteger<int32_t>(v.get<double>());
        if (v.is_string()) return Engine::ParseIntegerAnyStyle<int32_t>(v.get_ref<const std::string&>());
        if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
        return std::nullopt;
    };
    // An entry that cannot be read as a number is logged and skipped; the rest of the list still
    // counts.
    auto toList = [&](const Json& list, std::vector<int32_t>& out) {
        for (const auto& e : list) {
            if (auto n = toInt(e)) out.push_back(*n);
            else Engine::Debug::LogError("ParseFullSlotConfig error: not a number " + Compact(e));
        }
    };
    // The two sections are independent when absent: a missing one keeps its previous list. A
    // "commands" value of the wrong type, however, ends the parsing before "slots" is read.
    if (auto commands = data->find("commands"); commands != data->end()) {
        if (!commands->is_object()) {
            Engine::Debug::LogError("ParseFullSlotConfig error: commandsDict == null");
            return;
        }
        fullSlotCommands_.clear();
        for (auto it = commands->begin(); it != commands->end(); ++it) {
            if (!it.value().is_array()) continue;
            const auto key = Engine::ParseIntegerAnyStyle<int32_t>(it.key());
            if (!key) {
                Engine::Debug::LogError("ParseFullSlotConfig error: command key " + it.key());
                continue;
            }
            std::vector<int32_t> ids;
            toList(it.value(), ids);
            fullSlotCommands_[*key] = std::move(ids);
        }
    }
    auto slots = data->find("slots");
    if (slots == data->end()) return;
    if (!slots->is_array()) {
        Engine::Debug::LogError("ParseFullSlotConfig error: slotList == null");
        return;
    }
    fullSlotsAlways_.clear();
    toList(*slots, fullSlotsAlways_);
}

void ProgressSyncManager::OnConfigReceived(int32_t configId) {
    if (configId != kFullSlotsConfigId) return;
    // An exception while fetching or parsing the text is logged here and does not reach whoever
    // delivered the config.
    try {
        const auto& f = S().hooks.fullSlotConfigText;
        ParseFullSlotConfig(f ? f() : std::string());
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

// ---- persistence ----

void ProgressSyncManager::SavePending() {
    // Raised on every save of an empty list, even if it was empty before. The text is built
    // afterwards, so a command that a handler queues is included in what is written.
    if (pending_.empty() && PendingCommandsEmptied.HasHandlers()) PendingCommandsEmptied.Raise();
    Json list = Json::array();
    for (const auto& e : pending_) {
        // A null message is stored as null, which LoadStoredLists reads back as an index without a
        // message.
        list.push_back(Json{{"i", e.index}, {"d", e.message ? *e.message : Json(nullptr)}});
    }
    PrefsStorage::Instance().SetString(PendingKey(), Compact(list));
}

void ProgressSyncManager::SaveHeld() {
    Json list = Json::array();
    for (const auto& m : held_) list.push_back(m ? *m : Json::object());
    PrefsStorage::Instance().SetString(HeldKey(), Compact(list));
}

// Leaves held_ alone. Because it goes through SavePending, it also raises PendingCommandsEmptied.
void ProgressSyncManager::ClearPendingCommands() {
    EnsureOwner();
    pending_.clear();
    SavePending();
}

std::string ProgressSyncManager::GetLastValidIndex(const std::string& playerId) {
    // The cache holds the owner's value only, so a question about another player goes straight to
    // the prefs.
    if (playerId != OwnerId()) return PrefsStorage::Instance().GetStringOrEmpty(kLastValidKeyPrefix + playerId);
    if (!lastValidIndex_) lastValidIndex_ = PrefsStorage::Instance().GetStringOrEmpty(kLastValidKeyPrefix + playerId);
    return *lastValidIndex_;
}

void ProgressSyncManager::SetLastValidIndex(const std::string& index) {
    lastValidIndex_ = index;
    PrefsStorage::Instance().SetString(kLastValidKeyPrefix + OwnerId(), index);
}

// ---- replies ----

void ProgressSyncManager::ExecuteCallbacks(const std::string& index, SnapshotResult result, uint32_t code) {
    auto it = keptCallbacks_.find(index);
    if (it == keptCallbacks_.end()) return;
    // The records are taken out of the map before any of them runs, so each runs at most once and
    // an action may open a batch or call RemoveCallback without disturbing this loop.
    const std::vector<SnapshotCallback> records = std::move(it->second);
    keptCallbacks_.erase(it);
    for (const auto& r : records) {
        if (!r.action || r.result != result) continue;
        // A failure callback registered for code 7 runs for 7 only, while one registered with 0
        // runs for every code.
        if (result == SnapshotResult::Fail && r.errorCode != 0 && r.errorCode != code) continue;
        try {
            r.action();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("ExecuteCallbacks Exception") + e.what());
        }
    }
}

void ProgressSyncManager::OnUpdateProgressReply(const Json* reply, const SocketPayload& request) {
    if (!reply || !reply->is_object()) return;
    const uint32_t code = ErrorCode(*reply);
    const std::string i = TextOf(*reply, "i");
    const std::string ci = TextOf(*reply, "ci");
    // Callbacks run first, while the pending list still holds the command that this reply answers.
    ExecuteCallbacks(i, code != 0 ? SnapshotResult::Fail : SnapshotResult::Success, code);
    if (code != 0) {
        if (Core::Defs::IsVerboseLogging) {
            try {
                const int32_t id = request ? MessageId(*request) : 0;
                Engine::Debug::LogError(
                    Engine::Format("[{0}] update progress ID={1}({2}) was failed by server. Game will be reloaded. "
                                   "See full log below.{3}",
                                   "ProgressSyncManager", ProgressCommandName(id), id, "\n") +
                    "Request: \n" + (request ? Compact(*request) : std::string("null")) + "\nResponse: \n" +
                    Compact(*reply) + "\n");
            } catch (const std::exception&) {
            }
        }
        // For a failed snapshot "ci" names the inner command at fault, and the texts were filed
        // under that index. A command outside a batch is found by "i".
        const std::string key = !ci.empty() ? ci : i;
        auto texts = failureTexts_.find(key);
        if (texts != failureTexts_.end()) {
            Json slots = Json::object();
            for (auto it = texts->second.begin(); it != texts->second.end(); ++it) {
                const Json& t = it.value();
                auto parse = [](const Json& text) {
                    if (!text.is_string()) return Json(nullptr);
                    const Json v = Engine::JsonText::Parse(text.get<std::string>(), nullptr, false);
                    return v.is_discarded() ? Json(nullptr) : v;
                };
                // Stored and current data are sent as JSON, or null if unreadable. The canonical
                // text stays a string.
                slots[it.key()] = Json::array({parse(t.at(0)), parse(t.at(1)), t.at(2)});
            }
            if (auto* socket = WebSocketManager::Instance()) {
                socket->Send("logging_slot_fail", std::make_shared<Json>(Json{{key, std::move(slots)}}));
            }
        }
        // One rejection discards the whole pending list, including commands queued after the
        // rejected one, so none of them is sent again at the next sign-in.
        SetLastValidIndex("");
        pending_.clear();
        SavePending();
        auto restart = [](bool reset, bool autoSignIn) {
            const auto& f = S().hooks.restartSession;
            if (f) f(reset, autoSignIn);
            else SessionRestart::Restart(reset, autoSignIn);
        };
        // 1402 and 1604 both restart with reset set, but only 1402 also drops the waiting
        // callbacks and the open batch. 1603 turns sync off without a restart. Any other code
        // drops callbacks and batch, restarts without reset and raises UpdateFailed.
        // UpdateRejected follows in all four cases.
        if (code == 1402) {
            keptCallbacks_.clear();
            ResetBatch();
            restart(true, true);
        } else if (code == 1604) {
            restart(true, true);
        } else if (code == 1603) {
            ProgressSyncSwitch::ForceOff();
        } else {
            keptCallbacks_.clear();
            ResetBatch();
            restart(false, true);
            UpdateFailed.Raise();
        }
        UpdateRejected.Raise();
    } else {
        // With a, b and c pending, a confirmation of b removes a and b and leaves c. An index that
        // is not in the list still becomes the last valid one, but the list is not changed.
        auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingEntry& e) { return e.index == i; });
        // The last valid index moves before the list is stored: both land in one commit, and a
        // commit of the first alone still names an index the list holds.
        SetLastValidIndex(i);
        if (it != pending_.end()) {
            // The server answers in order: the entries before this one are on it too.
            pending_.erase(pending_.begin(), it + 1);
            SavePending();
        }
        Engine::World::Current().PassCrashPoint("progress-confirmed");
    }
    // Runs for success and failure alike, after the failure branch has used the texts; without it
    // the texts of batched commands would pile up in memory.
    if (auto inner = keptInnerIndices_.find(i); inner != keptInnerIndices_.end()) {
        for (const auto& idx : inner->second) failureTexts_.erase(idx);
        keptInnerIndices_.erase(inner);
    }
    failureTexts_.erase(i);
}

void ProgressSyncManager::OnAuthorized() {
    // The lists are loaded before the request goes out, so the answer is compared with the
    // commands of the player who has just signed in.
    LoadStoredLists();
    RequestLastCommand();
}

void ProgressSyncManager::RequestLastCommand() {
    lastCommandIndex_.reset();
    lastCommandDeviceId_.reset();
    lastCommandAnswered_ = false;
    lastCommandFailed_ = false;
    // A new number makes a routine still waiting from an earlier request stop at its next check,
    // so two routines do not keep retrying side by side.
    const uint64_t generation = ++lastCommandGeneration_;
    if (Core::CoroutineRunner::Instance()) {
        Core::CoroutineRunner::Start(LastCommandRoutine(generation));
    } else if (auto* socket = WebSocketManager::Instance()) {
        // Without a coroutine runner the request is sent once, with no timeout and no retry.
        socket->SendEmpty("get_last_command");
    }
}

// An error reply or no reply would leave the sign-in waiting for ever: each try waits a while,
// a failed try is repeated after a growing pause, and after the last one the session restarts.
Engine::Routine ProgressSyncManager::LastCommandRoutine(uint64_t generation) {
    for (int32_t attempt = 1;; ++attempt) {
        lastCommandFailed_ = false;
        if (auto* socket = WebSocketManager::Instance()) socket->SendEmpty("get_last_command");
        const float deadline = Engine::Time::realtimeSinceStartup() + kLastCommandTimeout;
        // The wait ends on a newer request, an answer, an error reply or the deadline. The first
        // two finish the routine; the other two count as a failed try.
        co_await Engine::WaitUntil([this, generation, deadline] {
            return generation != lastCommandGeneration_ || lastCommandAnswered_ || lastCommandFailed_ ||
                   Engine::Time::realtimeSinceStartup() >= deadline;
        });
        if (generation != lastCommandGeneration_ || lastCommandAnswered_) co_return;
        if (attempt >= kLastCommandTries) {
            Engine::Debug::LogError("[ProgressSyncManager] get_last_command failed " + std::to_string(attempt) +
                                    " times; restarting the session");
            const auto& f = S().hooks.restartSession;
            if (f) f(false, true);
            else SessionRestart::Restart(false, true);
            co_return;
        }
        Engine::Debug::LogWarning("[ProgressSyncManager] get_last_command failed; trying again");
        // The pause doubles with each try: 1, 2, then 4 times kLastCommandBackoff. A late answer
        // can arrive during the pause, hence the second check after it.
        co_await Engine::WaitForSecondsRealtime(kLastCommandBackoff * static_cast<float>(1 << (attempt - 1)));
        if (generation != lastCommandGeneration_ || lastCommandAnswered_) co_return;
    }
}

void ProgressSyncManager::OnLastCommandReply(const Json* reply) {
    if (!reply || !reply->is_object()) return;
    // The mere presence of err_code counts as a failure, whatever its value. The waiting routine
    // sees the flag and goes on to its next try.
    if (reply->contains("err_code")) {
        lastCommandFailed_ = true;
        return;
    }
    if (auto it = reply->find("index"); it != reply->end()) {
        lastCommandIndex_ = it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
    }
    if (auto it = reply->find("device_id"); it != reply->end()) {
        lastCommandDeviceId_ = it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
    } else {
        // A missing device_id becomes an empty string, whereas one that is present but not a
        // string leaves the value unset, so the two cases can be told apart.
        lastCommandDeviceId_ = std::string();
    }
    // Set before the event, so handlers already see the request as answered and the retry routine
    // will stop.
    lastCommandAnswered_ = true;
    LastCommandReceived.Raise();
}

// Every path leaves the stored pair (last valid index, pending list) naming the server's index: as
// the last valid index, or as an entry of the list. The next re-authorisation then finds it again.
void ProgressSyncManager::ResendAfter(const std::string& serverIndex) {
    EnsureOwner();
    const std::string player = MyPlayerInfo::PlayerId();
    auto match = std::find_if(pending_.begin(), pending_.end(),
                              [&](const PendingEntry& e) { return e.index == serverIndex; });
    const bool found = match != pending_.end();
    // The server stands exactly at the last confirmed command, so the list needs no trimming
    // unless it holds that index itself. With nothing pending, sending is simply opened again.
    if (serverIndex == GetLastValidIndex(player)) {
        if (pending_.empty()) {
            ClearPendingCommands();
            SetSendingAllowed(true);
            return;
        }
    } else if (!found) {
        if (!pending_.empty()) {
            Engine::Debug::LogWarning("[ProgressSyncManager] the server's last command " + serverIndex +
                                      " is not pending; " + std::to_string(pending_.size()) +
                                      " pending commands are dropped (last valid " + GetLastValidIndex(player) +
                                      ", first " + pending_[0].index + ")");
        }
        // From here on the server's progress is the base the new commands follow.
        SetLastValidIndex(serverIndex);
        // The pending commands do not connect to the server's state, so none of them is emitted.
        ClearPendingCommands();
        SetSendingAllowed(true);
        return;
    }
    if (found) {
        // The server has every command up to and including its index. The index becomes the last
        // valid one in the same commit as the trimmed list (set first: alone it still matches).
        pending_.erase(pending_.begin(), match + 1);
        SetLastValidIndex(serverIndex);
        SavePending();
        Engine::World::Current().PassCrashPoint("progress-trimmed");
    }
    // Emitted in queue order. With a, b and c pending and the server at b, only c is sent; if the
    // server is at the last valid index and that is not in the list, all three are.
    for (auto& e : pending_) {
        if (!e.message) e.message = std::make_shared<Json>(Json::object());
        Emit(e.message);
    }
    // Opened only after the backlog has gone out, so a new command cannot overtake older ones.
    SetSendingAllowed(true);
}

}  // namespace Quillory
