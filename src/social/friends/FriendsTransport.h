#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Friends {

// Where the friends requests go: the world's socket client unless a test sets another.
class FriendsTransport {
public:
    virtual ~FriendsTransport() = default;
    virtual bool IsReady() = 0;
    // The request id of the emitted message, -1 when nothing was emitted.
    virtual int32_t Send(const std::string& event, Engine::Json payload) = 0;
    // "subscribe"/"unsubscribe" with "type" = topic and the payload's keys.
    virtual void Subscribe(const std::string& topic, Engine::Json payload) = 0;
    virtual void Unsubscribe(const std::string& topic, Engine::Json payload) = 0;

    struct Statics {
        std::unique_ptr<FriendsTransport> current;
    };
    static FriendsTransport& Get();
    static void Set(std::unique_ptr<FriendsTransport> transport);
};

}  // namespace Quillory::Friends
