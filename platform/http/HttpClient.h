#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/http/HttpRequest.h"

namespace Engine {

class World;

// The world's HTTP client: requests run on one I/O thread (libcurl multi) and every completion is
// handed to the world's main-thread queue. Only http and https are spoken; TLS peers are verified.
class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& Of(World& world);
    static HttpClient& Current();

    // Starts the request; `done` runs once on the main thread (also for an abort). Returns its id.
    uint64_t Send(HttpRequest request, Done done);
    // Ends the request: its completion reports an abort at the next drain. Unknown ids do nothing.
    void Abort(uint64_t id);
    void AbortAll();
    // Ends the request without reporting it (its owner is going away).
    void Cancel(uint64_t id);
    size_t InFlight() const { return pending_.size(); }
    bool IsInFlight(uint64_t id) const { return pending_.count(id) != 0; }

private:
    struct Worker;
    void Complete(uint64_t id, HttpResponse response);

    World* world_ = nullptr;
    std::unique_ptr<Worker> worker_;
    std::unordered_map<uint64_t, Done> pending_;
    uint64_t nextId_ = 1;
    std::shared_ptr<HttpClient*> self_;
};

}  // namespace Engine
