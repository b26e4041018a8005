#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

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
// for the next one, handlers removed during a raise are skipped if not yet called.
template <class... Args>
class Event {
public:
    using Token = uint64_t;
    using Fn = std::function<void(Args...)>;

    Token Add(Fn fn) { return Insert(EventKey{}, std::move(fn), false); }

    // Keyed add: like a delegate `+=`, adds even when the key is already present.
    Token Add(const EventKey& key, Fn fn) { return Insert(key, std::move(fn), true); }

    template <class C>
    Token Add(C* obj, void (C::*member)(Args...)) {
        return Add(EventKey::Of(obj, member), [obj, member](Args... a) { (obj->*member)(a...); });
    }

    // Adds or replaces the handler with this key (one handler per key).
    Token AddHandler(const EventKey& key, Fn fn) {
        Remove(key);
        return Add(key, std::move(fn));
    }

    bool Remove(Token token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if ((*it)->id == token) {
                (*it)->removed = true;
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }

    // Removes the last handler added with this key, as a delegate `-=` does.
    bool Remove(const EventKey& key) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if ((*it)->keyed && (*it)->key == key) {
                (*it)->removed = true;
                handlers_.erase(std::next(it).base());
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
        for (auto& h : handlers_) h->removed = true;
        handlers_.clear();
    }

    bool HasHandlers() const { return !handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    // Unguarded: an exception from a handler stops the handlers after it and reaches the caller.
    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        if (handlers_.size() == 1) {
            auto only = handlers_.front();
            only->fn(args...);
            return;
        }
        auto snapshot = handlers_;
        for (auto& h : snapshot) {
            if (!h->removed) h->fn(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

private:
    struct Handler {
        Token id;
        EventKey key;
        bool keyed;
        bool removed = false;
        Fn fn;
    };

    Token Insert(const EventKey& key, Fn fn, bool keyed) {
        auto h = std::make_shared<Handler>(Handler{++lastId_, key, keyed, false, std::move(fn)});
        handlers_.push_back(std::move(h));
        return lastId_;
    }

    std::vector<std::shared_ptr<Handler>> handlers_;
    Token lastId_ = 0;
};

}  // namespace Engine
