#pragma once
#include <cstdint>
#include <memory>
#include <utility>

namespace Engine {

// What a connection reaches back into: the handler list of one event.
class ConnectionTarget {
public:
    virtual ~ConnectionTarget() = default;
    virtual bool Disconnect(uint64_t token) = 0;
};

// One handler added to an event. Move-only; destroying it (or Disconnect) removes the handler, so a
// subscriber that keeps its connections cannot outlive them. It holds the event's list weakly: an
// event destroyed first leaves a connection that does nothing. Detach gives up the ownership: the
// handler then stays until it is removed by hand (by token or key) or the event goes.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<ConnectionTarget> target, uint64_t token) : target_(std::move(target)), token_(token) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : target_(std::move(other.target_)), token_(std::exchange(other.token_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            target_ = std::move(other.target_);
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (token_ == 0) return;
        const uint64_t token = std::exchange(token_, 0);
        if (auto target = target_.lock()) target->Disconnect(token);
        target_.reset();
    }

    // The token for removal by hand; this connection no longer removes anything.
    uint64_t Detach() {
        target_.reset();
        return std::exchange(token_, 0);
    }

    // True while it owns a handler of an event that still exists.
    bool Connected() const { return token_ != 0 && !target_.expired(); }
    uint64_t Token() const { return token_; }

private:
    std::weak_ptr<ConnectionTarget> target_;
    uint64_t token_ = 0;
};

}  // namespace Engine
