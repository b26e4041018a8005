#pragma once
#include <optional>
#include <string>

namespace Quillory {

// The operator-set address of the HTTP sign-in, kept in the preference store.
class AuthorizationSettings {
public:
    static constexpr const char* kKey = "settings-authorization.authorization-url";

    // Empty when unset.
    static std::string AuthorizationUrl();
    // A missing value is stored as the empty text.
    static void SetAuthorizationUrl(const std::optional<std::string>& url);
    static bool HasAuthorizationUrl() { return !AuthorizationUrl().empty(); }
};

}  // namespace Quillory
