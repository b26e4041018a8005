#pragma once
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Party {

// Where the party's requests go: the socket client unless another is set.
class ISquadTransport {
public:
    virtual ~ISquadTransport() = default;
    virtual void Send(const std::string& event, Engine::Json payload) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
};

}  // namespace Quillory::Party
