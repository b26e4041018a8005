/*
 * Answers lookups over the name tables: a short linear scan for the pre-authorisation names, a
 * hash set for the full table.
 */
#include "net/ServerEvents.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace Quillory {

namespace {
// Read-only after its first use; holds no game state.
const std::unordered_set<std::string_view>& KnownSet() {
    // The set stores views, which stay valid because they point at string literals.
    static const std::unordered_set<std::string_view> set(ServerEvents::AllNames.begin(),
                                                          ServerEvents::AllNames.end());
    return set;
}
}  // namespace

bool ServerEvents::IsPreAuthorization(std::string_view name) {
    return std::find(PreAuthorizationNames.begin(), PreAuthorizationNames.end(), name) !=
           PreAuthorizationNames.end();
}

bool ServerEvents::IsKnown(std::string_view name) { return KnownSet().count(name) > 0; }

// A known name comes back as the caller's own view, so it lives only as long as the caller's text.
std::string_view ServerEvents::Resolve(std::string_view name) { return IsKnown(name) ? name : Unknown; }

}  // namespace Quillory
