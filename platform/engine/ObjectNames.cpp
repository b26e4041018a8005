/*
 * Lookup takes the view directly, so only a new name builds a string, and set nodes stay put
 * through rehashing.
 */
#include "platform/engine/ObjectNames.h"

namespace Engine {

const std::string& ObjectNames::Intern(std::string_view name) {
    if (auto it = names_.find(name); it != names_.end()) return *it;
    return *names_.emplace(name).first;
}

const std::string& ObjectNames::Untagged() {
    static const std::string untagged = "Untagged";
    return untagged;
}

}  // namespace Engine
