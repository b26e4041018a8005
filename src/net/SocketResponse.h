#pragma once
#include <memory>

#include "net/WebSocketCallback.h"

namespace Quillory {

// The result of a request: the received dictionary, the sent payload and the attachments.
struct SocketResponse {
    std::shared_ptr<const Engine::Json> Data;
    SocketPayload Request;
    SocketAttachments Attachments;
};

}  // namespace Quillory
