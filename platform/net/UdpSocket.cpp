/*
 * Runs a UDP socket with one worker thread for receiving. Open makes the socket and an eventfd,
 * binds, and only then starts the worker; Close wakes the worker, joins it and releases both
 * descriptors. The worker reads fd_ and wake_ without a lock, which holds because they change only
 * while no worker runs. Received datagrams travel as queued tasks that share ownership of the
 * handler and its alive flag, so a task that runs after the socket is destroyed does nothing.
 */
#include "platform/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/MainThreadQueue.h"

namespace Net {

UdpSocket::UdpSocket(Engine::MainThreadQueue& queue, Handler handler) : queue_(queue), shared_(std::make_shared<Shared>()) {
    shared_->handler = std::move(handler);
}

UdpSocket::~UdpSocket() {
    Close();
    shared_->alive = false;
}

bool UdpSocket::Open(uint16_t port, std::string& error) {
    Close();
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        // The error text is taken before close, which may overwrite errno.
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // The kernel refuses sends to a broadcast address unless SO_BROADCAST is set.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    addr.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        ::close(wake);
        return false;
    }
    // Reads the bound address back, since for port 0 the kernel picks the number.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    fd_ = fd;
    wake_ = wake;
    port_ = ntohs(addr.sin_port);
    stop_ = false;
    worker_ = std::thread([this] { Receive(); });
    return true;
}

void UdpSocket::Close() {
    if (fd_ < 0) return;
    // Set before the wake, so the woken worker leaves at its loop test. The descriptors are closed
    // after the join, as their numbers could otherwise be reused while the worker still polls
    // them.
    stop_ = true;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = ::write(wake_, &one, sizeof one);
    if (worker_.joinable()) worker_.join();
    ::close(fd_);
    ::close(wake_);
    fd_ = -1;
    wake_ = -1;
    port_ = 0;
}

bool UdpSocket::SendTo(const std::string& address, uint16_t port, const Bytes& datagram, std::string& error) {
    if (fd_ < 0) {
        error = "not open";
        return false;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    // Accepts numeric addresses only, so sending never waits for a name lookup.
    if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) {
        error = "not an IPv4 address: " + address;
        return false;
    }
    if (::sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

// Close wakes the wait through the second descriptor: the main thread that closes never waits
// for a quiet network.
void UdpSocket::Receive() {
    uint8_t buffer[kMaxDatagram + 1];
    while (!stop_) {
        pollfd p[2] = {{fd_, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (::poll(p, 2, -1) <= 0 || (p[1].revents & POLLIN)) continue;
        // An error also ends the wait: the read takes it off the socket without waiting.
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_TRUNC | MSG_DONTWAIT);
        // MSG_TRUNC makes recv return the datagram's real length: one of 600 bytes gives 600, is
        // over 512 and is dropped. Empty datagrams and errors are skipped too.
        if (n <= 0 || static_cast<size_t>(n) > kMaxDatagram) continue;
        Bytes datagram(buffer, buffer + n);
        queue_.Post([shared = shared_, datagram = std::move(datagram)] {
            if (shared->alive && shared->handler) shared->handler(datagram);
        });
    }
}

}  // namespace Net
