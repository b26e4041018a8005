/*
 * Lists the names of bound interfaces, skipping entries that Get made only for neutral answers.
 */
#include "platform/engine/Services.h"

#include "platform/engine/World.h"

namespace Engine {

std::vector<std::string> Services::Bound() const {
    std::vector<std::string> names;
    for (const auto& [type, e] : entries_) {
        if (e.bound) names.push_back(e.name);
    }
    return names;
}

}  // namespace Engine
