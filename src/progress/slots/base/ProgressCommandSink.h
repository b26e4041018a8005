#pragma once
#include <functional>

#include "platform/engine/Json.h"
#include "progress/slots/base/IProgressCommandSink.h"
#include "progress/slots/base/ProgressCommand.h"

namespace Quillory {

class Slot;

// Where the world's slots find the progress stream: the composition root names it, so that slots
// never include the stream that includes them.
class ProgressCommandSink {
public:
    static ProgressCommandSink& Current();

    // Called on every command, so the stream may be created on first use.
    void SetSource(std::function<IProgressCommandSink&()> source) { source_ = std::move(source); }
    bool HasSource() const { return static_cast<bool>(source_); }

    // Hands the command to the stream; without one the command cannot be kept and is reported.
    static void Queue(const Engine::Json& payload, ProgressCommand command, Slot* slot);

private:
    std::function<IProgressCommandSink&()> source_;
};

}  // namespace Quillory
