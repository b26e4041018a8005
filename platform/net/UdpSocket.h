#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
class MainThreadQueue;
}

namespace Net {

// A UDP socket bound to a chosen port: broadcasts and sends datagrams, and receives on a worker
// thread that hands each datagram to the main-thread queue, where the handler runs. Datagrams longer
// than the size limit are dropped whole.
class UdpSocket {
public:
    using Bytes = std::vector<uint8_t>;
    using Handler = std::function<void(const Bytes& datagram)>;
    static constexpr size_t kMaxDatagram = 512;

    UdpSocket(Engine::MainThreadQueue& queue, Handler handler);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Binds to the port on every interface (0: a free one) with broadcast enabled; false with the
    // reason in error.
    bool Open(uint16_t port, std::string& error);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    uint16_t Port() const { return port_; }
    // To a dotted IPv4 address ("255.255.255.255" broadcasts); false with the reason in error.
    bool SendTo(const std::string& address, uint16_t port, const Bytes& datagram, std::string& error);

private:
    void Receive();

    struct Shared {
        std::atomic<bool> alive{true};
        Handler handler;
    };
    Engine::MainThreadQueue& queue_;
    std::shared_ptr<Shared> shared_;
    int fd_ = -1;
    int wake_ = -1;  // written by Close to end the worker's wait
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace Net
