/*
 * Uploads the device's slots as one "replace_progress" message and reports whether the server took
 * it. Upload() opens completion_ and starts a routine that first asks RemoteProgressInfo which
 * slots the server holds, then builds and sends the payload. The routine ends once the message is
 * sent; completion_ stays open until OnReply() closes it through Finish(). An accepted upload
 * allows command sending again and raises Synchronized.
 */
#include "progress/sync/SlotsSync.h"

#include <set>
#include <string>

#include "core/singletons/CoroutineRunner.h"
#include "net/SessionRestart.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progress/sync/ProgressSyncSwitch.h"
#include "progress/sync/RemoteProgressInfo.h"

namespace Quillory {

using Engine::Json;

SlotsSync& SlotsSync::Instance() { return Engine::World::Current().Get<SlotsSync>(); }

SlotsSync::SlotsSync() {
    handler_ = WebSocketCallback([this](const Json* d, const SocketPayload&, const SocketAttachments&) { OnReply(d); });
    WebSocketCallbacks::AddCallback("replace_progress", handler_);
    ProgressSyncSwitch::EnsureInitialized();
    switchedOnToken_ = ProgressSyncSwitch::SwitchedOn().Add([this] { OnSyncSwitchedOn(); }).Detach();
}

SlotsSync::~SlotsSync() {
    // At teardown the world, or the statics in it, may already be gone. The Find checks matter
    // because SwitchedOn() goes through S(), which would otherwise set the switch up anew.
    Engine::World* w = Engine::World::CurrentOrNull();
    if (!w) return;
    if (w->Find<WebSocketCallbacks::Statics>()) WebSocketCallbacks::RemoveCallback("replace_progress", handler_);
    if (w->Find<ProgressSyncSwitch::Statics>()) ProgressSyncSwitch::SwitchedOn().Remove(switchedOnToken_);
}

void SlotsSync::OnSyncSwitchedOn() {
    // Without this hook the server's request starts no upload here; Upload() can still be called
    // directly.
    const auto& synchronized = ProgressSyncManager::GetHooks().isFullySynchronized;
    if (synchronized && synchronized() && ProgressSyncSwitch::ReplaceRequested()) Upload();
}

Engine::Task<bool> SlotsSync::Upload() {
    // An open completion_ is the mark of a running upload, so a second caller shares its result.
    if (completion_) return completion_->GetTask();
    completion_.emplace();
    // Taken before the routine starts, since Finish() empties completion_ and could do so during
    // the start.
    auto task = completion_->GetTask();
    Core::CoroutineRunner::Start(UploadRoutine());
    return task;
}

void SlotsSync::Finish(bool accepted) {
    auto completion = std::move(completion_);
    completion_.reset();
    if (completion) completion->TrySetResult(accepted);
}

Engine::Routine SlotsSync::UploadRoutine() {
    auto ids = RemoteProgressInfo::RequestSlotIds(MyPlayerInfo::PlayerId());
    // A named wait: under GCC 12 a temporary one holding this capture freed the task while still in use.
    Engine::WaitUntil answered([&ids] { return ids.IsCompleted(); });
    co_await answered;
    if (!ids.IsCompletedSuccessfully()) {
        Engine::Debug::LogError("[SlotsSync] replace_progress not sent: the server's slot ids are unknown");
        Finish(false);
        co_return;
    }
    const auto& held = ids.Result();
    auto payload = std::make_shared<Json>(Json::object());
    // Sent as JSON null while no last command index is known.
    const auto& index = ProgressSyncManager::Instance().LastCommandIndex();
    (*payload)["index"] = index ? Json(*index) : Json();
    Json slots = Json::object();
    for (const auto& slot : ProgressSlotRegistry::Slots()) {
        const std::string id = SlotIdText(slot->SlotId());
        // Slots the server does not hold are prepared before their data and hash are read. Slots
        // it does hold skip this step but are uploaded as well.
        if (!held.count(id)) slot->PrepareData();
        Json data = slot->Data();
        const std::string hash = slot->Hash();
        slots[id] = Json{{"d", std::move(data)}, {"h", hash}};
    }
    (*payload)["slots"] = std::move(slots);
    auto* socket = WebSocketManager::Instance();
    if (!socket || socket->Send("replace_progress", payload) < 1) {
        Engine::Debug::LogError("[SlotsSync] replace_progress not sent");
        Finish(false);
    }
}

void SlotsSync::OnReply(const Json* reply) {
    std::optional<int32_t> code;
    if (reply && reply->is_object()) {
        auto it = reply->find("err_code");
        // A missing, null or 0 code means accepted; one that cannot be read as an integer becomes
        // -1 and counts as a failure.
        if (it != reply->end() && !it->is_null()) code = Engine::IntegerOf<int32_t>(*it).value_or(-1);
    }
    if (code && *code != 0) {
        Engine::Debug::LogError("[SlotsSync] replace_progress failed with code " + std::to_string(*code));
        // Callers get their answer before any session restart begins.
        Finish(false);
        if (*code == kRestartCode) {
            const auto& restart = ProgressSyncManager::GetHooks().restartSession;
            if (restart) restart(true, true);
            else SessionRestart::Restart(true, true);
        }
        return;
    }
    // The order matters to Synchronized handlers: by then IsUploading() is false and sending is
    // allowed, so they may start another upload or send commands.
    Finish(true);
    ProgressSyncManager::SetSendingAllowed(true);
    Synchronized.Raise();
}

}  // namespace Quillory
