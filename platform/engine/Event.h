#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Connection.h"

namespace Engine {

// Identity of a handler bound to an object and member, so the same pair can be removed later.
struct EventKey {
    const void* object = nullptr;
    std::array<unsigned char, 16> member{};
    bool operator==(const EventKey&) const = default;

    template <class C, class M>
    static EventKey Of(const C* obj, M memberPtr) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        EventKey k;
        k.object = obj;
        std::memcpy(k.member.data(), &memberPtr, sizeof(M));
        return k;
    }
    static EventKey Of(const void* obj) {
        EventKey k;
        k.object = obj;
        return k;
    }
};

// A multicast event. Raise calls a snapshot of the handlers: handlers added during a raise wait
// for the next one, handlers removed during a raise are skipped if not yet called. Add returns the
// handler's Connection; the list lives apart from the event (made on the first add), so a
// connection can tell when the event is gone.
template <class... Args>
class Event {
public:
    using Token = uint64_t;
    using Fn = std::function<void(Args...)>;

    Event() = default;
    // A copy has the same handlers (a delegate is a value); connections stay with the original.
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            list_.reset();
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Connection Add(Fn fn) { return Insert(EventKey{}, std::move(fn), false); }

    // Keyed add: like a delegate `+=`, adds even when the key is already present.
    Connection Add(const EventKey& key, Fn fn) { return Insert(key, std::move(fn), true); }

    template <class C>
    Connection Add(C* obj, void (C::*member)(Args...)) {
        return Add(EventKey::Of(obj, member), [obj, member](Args... a) { (obj->*member)(a...); });
    }

    // Adds or replaces the handler with this key (one handler per key); it stays until removed by key.
    Token AddHandler(const EventKey& key, Fn fn) {
        Remove(key);
        return Add(key, std::move(fn)).Detach();
    }

    bool Remove(Token token) { return list_ && list_->Disconnect(token); }

    // Removes the last handler added with this key, as a delegate `-=` does.
    bool Remove(const EventKey& key) {
        if (!list_) return false;
        auto& handlers = list_->handlers;
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if ((*it)->keyed && (*it)->key == key) {
                (*it)->removed = true;
                handlers.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    template <class C>
    bool Remove(C* obj, void (C::*member)(Args...)) {
        return Remove(EventKey::Of(obj, member));
    }

    void Clear() {
        if (!list_) return;
        for (auto& h : list_->handlers) h->removed = true;
        list_->handlers.clear();
    }

    bool HasHandlers() const { return list_ && !list_->handlers.empty(); }
    size_t Count() const { return list_ ? list_->handlers.size() : 0; }

    // Unguarded: an exception from a handler stops the handlers after it and reaches the caller.
    void Raise(Args... args) const {
        if (!list_ || list_->handlers.empty()) return;
        const auto& handlers = list_->handlers;
        if (handlers.size() == 1) {
            auto only = handlers.front();
            only->fn(args...);
            return;
        }
        auto snapshot = handlers;
        for (auto& h : snapshot) {
            if (!h->removed) h->fn(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

private:
    // The flags share the token's word: with its shared count the record fits 80 bytes, not 96,
    // and a world holds some thousands of them. A token never reaches 2^62.
    struct Handler {
        Token id : 62;
        Token keyed : 1;
        Token removed : 1 = 0;
        EventKey key;
        Fn fn;
    };
    struct List final : ConnectionTarget {
        std::vector<std::shared_ptr<Handler>> handlers;
        Token lastId = 0;
        bool Disconnect(Token token) override {
            for (auto it = handlers.begin(); it != handlers.end(); ++it) {
                if ((*it)->id == token) {
                    (*it)->removed = true;
                    handlers.erase(it);
                    return true;
                }
            }
            return false;
        }
    };

    Connection Insert(const EventKey& key, Fn fn, bool keyed) {
        if (!list_) list_ = std::make_shared<List>();
        const Token id = ++list_->lastId;
        list_->handlers.push_back(std::make_shared<Handler>(Handler{id, keyed, false, key, std::move(fn)}));
        return Connection(list_, id);
    }

    void CopyFrom(const Event& other) {
        if (!other.list_) return;
        // Own handler records: a removal on either side must not mark the other's handler removed.
        list_ = std::make_shared<List>();
        for (const auto& h : other.list_->handlers) list_->handlers.push_back(std::make_shared<Handler>(*h));
        list_->lastId = other.list_->lastId;
    }

    std::shared_ptr<List> list_;
};

}  // namespace Engine
