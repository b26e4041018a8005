/*
 * Builds a setter that reads a JSON array of paths and appends each resolved object to a
 * component's reference list.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace Quillory::UI {

// A serialised list of references: template paths resolved once the tree is built.
template <class T, class U>
std::function<void(T&, const Engine::Json&)> RefList(std::vector<Engine::Ref<U>> T::*member) {
    return [member](T& owner, const Engine::Json& j) {
        if (!j.is_array()) return;
        // Entries that are not strings are skipped without ending the loop.
        for (const auto& path : j) {
            if (!path.is_string()) continue;
            // The cast yields null for a target of another type, so users of the list must expect
            // empty references.
            Engine::Resources::Current().DeferReference(
                &owner, path.get<std::string>(),
                [member](Engine::Component& c, Engine::Object* target) {
                    (static_cast<T&>(c).*member).emplace_back(dynamic_cast<U*>(target));
                },
                Engine::ReferenceKind<U>());
        }
    };
}

}  // namespace Quillory::UI
