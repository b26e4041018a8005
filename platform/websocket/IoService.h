#pragma once
#include <memory>

namespace boost::asio {
class io_context;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace Engine {

class World;

// The one I/O thread of a world's network adapters. Work runs on the thread; completions are
// posted to the world's main-thread queue by the adapters. Destroying it stops and joins the thread.
class IoService {
public:
    IoService();
    ~IoService();
    IoService(const IoService&) = delete;
    IoService& operator=(const IoService&) = delete;

    static IoService& Of(World& world);

    boost::asio::io_context& Context();
    // TLS client settings: system trust store, peer verification on.
    boost::asio::ssl::context& TlsContext();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
