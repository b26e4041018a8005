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
    // Its slots point into its own map.
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    static Services& Of(World& world);

    template <class I>
    void Bind(std::shared_ptr<I> service) {
        static_assert(std::is_base_of_v<Service, I>, "a service derives from Engine::Service");
        if (!service) return;
        Entry& e = entries_[std::type_index(typeid(I))];
        e.name = FullTypeName<I>();
        e.service = service.get();
        e.owner = std::move(service);
        e.bound = true;
        Remember(detail::TypeSlot<I>(), &e);
    }
    template <class I>
    void Unbind() {
        entries_.erase(std::type_index(typeid(I)));
        Remember(detail::TypeSlot<I>(), nullptr);
    }
    template <class I>
    bool IsBound() const {
        const auto it = entries_.find(std::type_index(typeid(I)));
        return it != entries_.end() && it->second.bound;
    }
    template <class I>
    I& Get() {
        // Asked many times a frame: by the type's slot, the map only the first time.
        const size_t slot = detail::TypeSlot<I>();
        if (slot < bySlot_.size() && bySlot_[slot]) return *static_cast<I*>(bySlot_[slot]->service);
        Entry& e = entries_[std::type_index(typeid(I))];
        if (!e.owner) {
            auto neutral = std::make_shared<I>();
            e.name = FullTypeName<I>();
            e.service = neutral.get();
            e.owner = std::move(neutral);
        }
        Remember(slot, &e);
        return *static_cast<I*>(e.service);
    }
    // The bound service, to wrap in another; null while none is bound.
    template <class I>
    std::shared_ptr<I> Shared() const {
        const auto it = entries_.find(std::type_index(typeid(I)));
        if (it == entries_.end() || !it->second.bound) return nullptr;
        return std::shared_ptr<I>(it->second.owner, static_cast<I*>(it->second.service));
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
    void Remember(size_t slot, Entry* entry) {
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = entry;
    }
    std::map<std::type_index, Entry> entries_;
    // The entries by type slot (map entries stay where they are until erased).
    std::vector<Entry*> bySlot_;
};

}  // namespace Engine
