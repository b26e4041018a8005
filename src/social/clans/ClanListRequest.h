#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "social/clans/Clan.h"

namespace Quillory::Clans {

// What the two clan list requests share: only the reply to the last request counts, and the list
// keeps the server's order without the entries that do not parse.
class ClanListRequest {
public:
    using ClanList = std::vector<std::shared_ptr<Clan>>;
    virtual ~ClanListRequest() = default;
    ClanListRequest(const ClanListRequest&) = delete;
    ClanListRequest& operator=(const ClanListRequest&) = delete;

    int32_t LastRequestId() const { return lastRequestId_; }
    void OnReply(const Engine::Json* reply);

protected:
    explicit ClanListRequest(std::string eventName);
    void SendRequest(Engine::Json payload);
    virtual void RaiseFound(const ClanList& clans) = 0;
    virtual void RaiseFailed(const std::string& reason) = 0;

private:
    std::string eventName_;
    int32_t lastRequestId_ = -1;
    WebSocketCallback handler_;
};

}  // namespace Quillory::Clans
