#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/Service.h"
#include "platform/engine/TypeName.h"

namespace Engine {

class World;

// A world's typed services (World::Get<Services>()): one bound implementation per interface.
// Get<I>() answers the bound service or, before any is bound, the interface's own neutral
// answers. A rebind replaces the service, so no caller keeps one across frames.
class Services {
  public:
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
    }
    template <class I>
    void Unbind() {
        entries_.erase(std::type_index(typeid(I)));
    }
    template <class I>
    bool IsBound() const {
        const auto it = entries_.find(std::type_index(typeid(I)));
        return it != entries_.end() && it->second.bound;
    }
    template <class I>
    I& Get() {
        Entry& e = entries_[std::type_index(typeid(I))];
        if (!e.owner) {
            auto neutral = std::make_shared<I>();
            e.name = FullTypeName<I>();
            e.service = neutral.get();
            e.owner = std::move(neutral);
        }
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
    std::map<std::type_index, Entry> entries_;
};

}  // namespace Engine
