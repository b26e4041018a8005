/*
 * Passes commands from the slots to whichever progress stream the current world's source function
 * returns.
 */
#include "progress/slots/base/ProgressCommandSink.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory {

ProgressCommandSink& ProgressCommandSink::Current() { return Engine::World::Current().Get<ProgressCommandSink>(); }

void ProgressCommandSink::Queue(const Engine::Json& payload, ProgressCommand command, Slot* slot) {
    // An empty std::function would throw when called, so it is tested first. UtilityValues has
    // already changed and saved its slot by then, so without a source only the report is lost.
    if (auto& self = Current(); self.source_) {
        self.source_().QueueCommand(payload, command, slot);
        return;
    }
    Engine::Debug::LogError("[Progress] no progress stream: command " + std::to_string(static_cast<int32_t>(command)) +
                            " was not queued");
}

}  // namespace Quillory
