#pragma once
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Chat {

// Where the clan chat posts its messages; the socket client unless another is set.
class IClanChatTransport {
public:
    virtual ~IClanChatTransport() = default;
    virtual void Send(const std::string& event, Engine::Json payload) = 0;
};

}  // namespace Quillory::Chat
