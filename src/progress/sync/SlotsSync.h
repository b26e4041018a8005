#pragma once
#include <optional>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace Quillory {

// Replaces the server's whole progress with the device's ("replace_progress"): when the server asks
// for it after the sign-in has synchronised, or when the sign-in scene sends the local progress.
// One per world (Instance()); main thread only.
class SlotsSync {
public:
    static constexpr int32_t kRestartCode = 1606;

    SlotsSync();
    ~SlotsSync();
    SlotsSync(const SlotsSync&) = delete;
    SlotsSync& operator=(const SlotsSync&) = delete;

    static SlotsSync& Instance();

    // True when the server accepted the upload. An upload already running is returned, not restarted.
    Engine::Task<bool> Upload();
    bool IsUploading() const { return completion_.has_value(); }
    void OnReply(const Engine::Json* reply);

    // After every accepted upload.
    Engine::Event<> Synchronized;

private:
    Engine::Routine UploadRoutine();
    void OnSyncSwitchedOn();
    void Finish(bool accepted);

    std::optional<Engine::TaskCompletionSource<bool>> completion_;
    WebSocketCallback handler_;
    Engine::Event<>::Token switchedOnToken_ = 0;
};

}  // namespace Quillory
