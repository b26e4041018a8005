/*
 * Runs one background thread that serves a single io_context for as long as the object lives. The
 * constructor starts the thread, users queue work through the shared context, and the destructor
 * ends it. The TLS context is built only when first asked for.
 */
#include "platform/websocket/IoService.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/World.h"

namespace Engine {

namespace net = boost::asio;

struct IoService::Impl {
    net::io_context ioc{1};
    std::optional<net::executor_work_guard<net::io_context::executor_type>> work;
    std::thread thread;
    std::once_flag tlsOnce;
    std::unique_ptr<net::ssl::context> tls;
};

IoService::IoService() : impl_(std::make_unique<Impl>()) {
    // Without this guard run() would return as soon as the queue was empty, ending the thread
    // before any work arrived.
    impl_->work.emplace(impl_->ioc.get_executor());
    impl_->thread = std::thread([this] {
        for (;;) {
            try {
                impl_->ioc.run();
                return;
            } catch (...) {
                // A handler's exception must not end the I/O thread; keep serving.
            }
        }
    });
}

IoService::~IoService() {
    impl_->work.reset();
    // Stopping makes run() return without draining queued handlers. The destructor must not run on
    // the I/O thread, which cannot join itself.
    impl_->ioc.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

IoService& IoService::Of(World& world) { return world.Get<IoService>(); }

net::io_context& IoService::Context() { return impl_->ioc; }

net::ssl::context& IoService::TlsContext() {
    std::call_once(impl_->tlsOnce, [this] {
        impl_->tls = std::make_unique<net::ssl::context>(net::ssl::context::tls_client);
        boost::system::error_code ec;
        impl_->tls->set_default_verify_paths(ec);
        impl_->tls->set_verify_mode(net::ssl::verify_peer);
    });
    return *impl_->tls;
}

}  // namespace Engine
