#pragma once
#include "platform/engine/Json.h"
#include "progress/slots/base/ProgressCommand.h"

namespace Quillory {

class Slot;

// Where slots hand the commands that report their changes to the server. The progress stream
// registers itself, so slots never reach up into it.
class IProgressCommandSink {
public:
    virtual ~IProgressCommandSink() = default;
    virtual void QueueCommand(const Engine::Json& payload, ProgressCommand command, Slot* slot) = 0;
};

}  // namespace Quillory
