/*
 * Interns tags in a node-based set, whose strings keep their addresses through rehashing; the
 * untagged name stays outside it.
 */
#include "platform/engine/TagNames.h"

namespace Engine {

const std::string& TagNames::Intern(std::string tag) {
    if (tag == Untagged()) return Untagged();
    return *names_.insert(std::move(tag)).first;
}

const std::string& TagNames::Untagged() {
    static const std::string untagged = "Untagged";
    return untagged;
}

}  // namespace Engine
