#pragma once
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Chat {

// Where the chat rooms' requests go: the socket client unless another is set.
class IChatTransport {
public:
    virtual ~IChatTransport() = default;
    virtual void Send(const std::string& event, Engine::Json payload) = 0;
    // A topic subscription ("subscribe" with "type" = topic and the payload's keys).
    virtual void Subscribe(const std::string& topic, Engine::Json payload) = 0;
};

}  // namespace Quillory::Chat
