/*
 * Runs HTTP requests on one libcurl thread per client and brings each result back through the
 * world's queue. Send records the callback in pending_ and hands a Transfer to the Worker, whose
 * loop starts it, drives it and posts the response; Complete then looks the id up and runs the
 * callback. pending_ is used without a lock, on the queue's side alone, while the Worker's mutex
 * guards the lists passed to its loop. An id no longer in pending_ is settled, so a late answer
 * for it falls away.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {

void GlobalInit() {
    static std::once_flag once;  // library set-up, no game state
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Rounds up so that a tiny positive timeout does not become 0: 0.0004 s gives 1 ms, 2.5 s gives
// 2500. Zero, negative and NaN all give 0, which Start takes as "leave libcurl's default".
long Millis(double seconds) {
    if (!(seconds > 0.0)) return 0;
    return seconds > 1e7 ? 10000000000L : static_cast<long>(std::ceil(seconds * 1000.0));
}

}  // namespace

// The I/O side: owns the curl handles; talks to the main thread through the world's queue.
struct HttpClient::Worker {
    // Held by unique_ptr because libcurl keeps its address: moving the pointer between lists
    // leaves the Transfer itself in place.
    struct Transfer {
        uint64_t id = 0;
        HttpRequest request;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        HttpResponse response;
    };

    MainThreadQueue& queue;
    std::weak_ptr<HttpClient*> owner;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<uint64_t> aborts;
    // The mutex covers incoming, aborts and this flag. running belongs to the loop and is touched
    // elsewhere only after the join.
    bool stopping = false;
    std::vector<std::unique_ptr<Transfer>> running;
    std::thread thread;

    Worker(MainThreadQueue& q, std::weak_ptr<HttpClient*> o) : queue(q), owner(std::move(o)) {
        GlobalInit();
        // The multi handle must exist before the thread starts, since Loop uses it at once.
        multi = curl_multi_init();
        thread = std::thread([this] { Loop(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Cuts the loop's poll short so that the join need not wait out its timeout. Handles are
        // released after the join, when no other thread can be using them, and before the multi
        // handle goes.
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& t : running) Release(*t);
        curl_multi_cleanup(multi);
    }

    void Add(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(t));
        }
        curl_multi_wakeup(multi);
    }

    void RequestAbort(uint64_t id) {
        {
            std::lock_guard lock(mutex);
            aborts.push_back(id);
        }
        curl_multi_wakeup(multi);
    }

    // Called by libcurl from within curl_multi_perform, possibly many times per response.
    // Returning any other count than was offered makes libcurl fail the transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        t->response.body.insert(t->response.body.end(), data, data + size * count);
        return size * count;
    }

    bool Start(Transfer& t) {
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for timeouts, which do not mix with a multi-threaded
        // process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        if (long ms = Millis(t.request.connectTimeoutSeconds)) curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
        if (long ms = Millis(t.request.timeoutSeconds)) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
        if (!t.request.keepAlive) {
            // The two options cover both ends: this one closes the connection afterwards, the next
            // refuses a pooled one at the start.
            curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
            curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
            t.headers = curl_slist_append(t.headers, "Connection: close");
        }
        if (t.request.disableCache) {
            t.headers = curl_slist_append(t.headers, "Cache-Control: no-cache");
            t.headers = curl_slist_append(t.headers, "Pragma: no-cache");
        }
        for (const auto& [k, v] : t.request.headers) t.headers = curl_slist_append(t.headers, (k + ": " + v).c_str());
        if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        switch (t.request.method) {
            case HttpMethod::Get:
                curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Head:
                curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
                break;
            case HttpMethod::Post:
                curl_easy_setopt(e, CURLOPT_POST, 1L);
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
                // libcurl does not copy these bytes, so the request must live as long as the
                // transfer. An empty body passes "" because a null pointer would make libcurl ask
                // a read callback for the data.
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.empty()
                                                            ? ""
                                                            : reinterpret_cast<const char*>(t.request.body.data()));
                break;
        }
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    void Release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }

    void Post(uint64_t id, HttpResponse response) {
        // Holds the client weakly: if it is destroyed before the queue drains, the lock fails or
        // yields null and the response is dropped.
        queue.Post([owner = owner, id, response = std::move(response)]() mutable {
            auto self = owner.lock();
            if (self && *self) (*self)->Complete(id, std::move(response));
        });
    }

    void Finish(size_t index, CURLcode code) {
        auto t = std::move(running[index]);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
        long status = 0;
        // The status has to be read before Release, which frees the easy handle. With no response
        // received it stays 0, so hasResponse is false.
        if (t->easy) curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        t->response.status = static_cast<int32_t>(status);
        t->response.hasResponse = code == CURLE_OK && status > 0;
        t->response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        if (code != CURLE_OK) t->response.error = curl_easy_strerror(code);
        Release(*t);
        Post(t->id, std::move(t->response));
    }

    void Loop() {
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> added;
            std::vector<uint64_t> aborted;
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                added.swap(incoming);
                aborted.swap(aborts);
            }
            // New transfers are started before aborts are applied, so a request sent and aborted
            // between two passes is found in running and removed.
            for (auto& t : added) {
                if (Start(*t)) {
                    running.push_back(std::move(t));
                } else {
                    Release(*t);
                    t->response.error = "request could not be started";
                    Post(t->id, std::move(t->response));
                }
            }
            for (uint64_t id : aborted) {
                for (size_t i = 0; i < running.size(); ++i) {
                    if (running[i]->id != id) continue;
                    Release(*running[i]);
                    running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                for (size_t i = 0; i < running.size(); ++i) {
                    if (running[i]->easy == msg->easy_handle) {
                        Finish(i, msg->data.result);
                        break;
                    }
                }
            }
            // Sleeps until a socket is ready, a libcurl timer is due, a wakeup arrives or a second
            // passes. A wakeup sent before this call still ends it, so work queued meanwhile is
            // not left waiting.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
};

HttpClient::HttpClient() : self_(std::make_shared<HttpClient*>(this)) {}

HttpClient::~HttpClient() {
    *self_ = nullptr;
    // Joins the I/O thread, which may post until then, so the world's queue must still be alive
    // here. Callbacks left in pending_ are dropped uncalled.
    worker_.reset();
}

HttpClient& HttpClient::Of(World& world) {
    // Get builds the client without arguments, so its world is filled in here.
    auto& client = world.Get<HttpClient>();
    client.world_ = &world;
    return client;
}

HttpClient& HttpClient::Current() { return Of(World::Current()); }

uint64_t HttpClient::Send(HttpRequest request, Done done) {
    // The thread is created with the first request; a client that never sends has none.
    if (!worker_) worker_ = std::make_unique<Worker>(world_ ? world_->Queue() : World::Current().Queue(), self_);
    const uint64_t id = nextId_++;
    pending_.emplace(id, std::move(done));
    auto t = std::make_unique<Worker::Transfer>();
    t->id = id;
    t->request = std::move(request);
    worker_->Add(std::move(t));
    return id;
}

void HttpClient::Abort(uint64_t id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    Done done = std::move(it->second);
    pending_.erase(it);  // a late answer from the I/O thread is dropped
    worker_->RequestAbort(id);
    HttpResponse r;
    r.aborted = true;
    r.error = "aborted";
    // Reported through the queue like any completion, so no handler runs inside the caller.
    (world_ ? world_->Queue() : World::Current().Queue()).Post([done = std::move(done), r] {
        if (done) done(r);
    });
}

void HttpClient::Cancel(uint64_t id) {
    if (pending_.erase(id) && worker_) worker_->RequestAbort(id);
}

void HttpClient::AbortAll() {
    std::vector<uint64_t> ids;
    // Abort erases from pending_, which would invalidate this iteration, hence the copied ids.
    for (const auto& [id, done] : pending_) ids.push_back(id);
    for (uint64_t id : ids) Abort(id);
}

void HttpClient::Complete(uint64_t id, HttpResponse response) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;  // already reported (an abort raced the answer)
    Done done = std::move(it->second);
    // Erased before the callback runs, so the callback may call Send or Abort on this client
    // without disturbing the iterator, and its own id already reads as finished.
    pending_.erase(it);
    if (done) done(response);
}

}  // namespace Engine
