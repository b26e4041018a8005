#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/Service.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

namespace Engine {

class World;

// A world's typed services (World::Get<Services>()): one bound implementation per interface.
// Get<I>() answers the bound service or, before any is bound, the interface's own neutral
// answers. A rebind replaces the service, so no caller keeps one across frames.
class Services {
  public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    static Services& Of(World& world);

    template <class I>
    void Bind(std::shared_ptr<I> service) {
        static_assert(std::is_base_of_v<Service, I>, "a service derives from Engine::Service");
        if (!service) return;
        Entry& e = EntryOf<I>();
        e.name = FullTypeName<I>();
        e.service = service.get();
        e.owner = std::move(service);
        e.bound = true;
    }
    template <class I>
    void Unbind() {
        entries_.erase(std::type_index(typeid(I)));
        if (const size_t slot = detail::TypeSlot<I>(); slot < bySlot_.size()) bySlot_[slot] = nullptr;
    }
    template <class I>
    bool IsBound() const {
        const Entry* e = Find<I>();
        return e && e->bound;
    }
    template <class I>
    I& Get() {
        const size_t slot = detail::TypeSlot<I>();
        if (slot < bySlot_.size()) {
            if (const Entry* e = bySlot_[slot]; e && e->service) return *static_cast<I*>(e->service);
        }
        return Neutral<I>();
    }
    // The bound service, to wrap in another; null while none is bound.
    template <class I>
    std::shared_ptr<I> Shared() const {
        const Entry* e = Find<I>();
        if (!e || !e->bound) return nullptr;
        return std::shared_ptr<I>(e->owner, static_cast<I*>(e->service));
    }
    // The full names of the interfaces bound in this world.
    std::vector<std::string> Bound() const;

  private:
    struct Entry {
        std::string name;
        void* service = nullptr;  // the I* of the owner, taken before its erasure
        std::shared_ptr<void> owner;
        bool bound = false;
    };
    // Services are asked for many times a frame: each interface's entry is found by its type slot,
    // the map (whose nodes stay put) keeping the entries and their order.
    // The entry's service, the interface's neutral one made first while none is there.
    template <class I>
    I& Neutral() {
        Entry& e = EntryOf<I>();
        if (!e.owner) {
            auto neutral = std::make_shared<I>();
            e.name = FullTypeName<I>();
            e.service = neutral.get();
            e.owner = std::move(neutral);
        }
        return *static_cast<I*>(e.service);
    }
    template <class I>
    Entry& EntryOf() {
        const size_t slot = detail::TypeSlot<I>();
        if (slot < bySlot_.size() && bySlot_[slot]) return *bySlot_[slot];
        Entry& e = entries_[std::type_index(typeid(I))];
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = &e;
        return e;
    }
    template <class I>
    const Entry* Find() const {
        const size_t slot = detail::TypeSlot<I>();
        if (slot < bySlot_.size() && bySlot_[slot]) return bySlot_[slot];
        const auto it = entries_.find(std::type_index(typeid(I)));
        return it == entries_.end() ? nullptr : &it->second;
    }

    std::map<std::type_index, Entry> entries_;
    std::vector<Entry*> bySlot_;
};

inline Services& Services::Of(World& world) { return world.Get<Services>(); }

}  // namespace Engine
