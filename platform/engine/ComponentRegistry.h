#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace Engine {

// Component types that templates may name, with the serialised fields each accepts.
// The field table is also the whitelist of what template data may set.
// Whether a template reference names a game object or a component on it.
template <class U>
Resources::RefTarget ReferenceKind() {
    if constexpr (std::is_same_v<U, GameObject>) {
        return {};
    } else {
        return [](GameObject* go) -> Object* { return go->GetComponent<U>(); };
    }
}

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<void(Component&, const Json&)>;
    struct Entry {
        std::string name;
        Factory create;
        std::vector<std::pair<std::string, Setter>> fields;
    };

    template <class T>
    class Builder {
    public:
        explicit Builder(Entry& e) : e_(e) {}
        template <class M>
        Builder& Field(std::string name, M T::*member) {
            e_.fields.emplace_back(std::move(name), [member](Component& c, const Json& j) {
                j.get_to(static_cast<T&>(c).*member);
            });
            return *this;
        }
        // A reference to an object of the same template, given as its path from the template's
        // root ("" for the root itself, "Panel/Bar"); resolved once the whole tree is built.
        template <class U>
        Builder& Reference(std::string name, Ref<U> T::*member) {
            e_.fields.emplace_back(std::move(name), [member](Component& c, const Json& j) {
                Resources::Current().DeferReference(&c, j.get<std::string>(), [member](Component& owner, Object* target) {
                    static_cast<T&>(owner).*member = dynamic_cast<U*>(target);
                }, ReferenceKind<U>());
            });
            return *this;
        }
        Builder& Setter(std::string name, std::function<void(T&, const Json&)> fn) {
            e_.fields.emplace_back(std::move(name),
                                   [fn = std::move(fn)](Component& c, const Json& j) { fn(static_cast<T&>(c), j); });
            return *this;
        }

    private:
        Entry& e_;
    };

    template <class T>
    Builder<T> Register(std::string name) {
        auto& e = entries_[name];
        e.name = name;
        e.create = [] { return std::unique_ptr<Component>(new T()); };
        e.fields.clear();
        return Builder<T>(e);
    }

    const Entry* Find(std::string_view name) const {
        auto it = entries_.find(std::string(name));
        return it == entries_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Engine
