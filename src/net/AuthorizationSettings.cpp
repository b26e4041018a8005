#include "net/AuthorizationSettings.h"

#include "net/NetPreferences.h"

namespace Quillory {

std::string AuthorizationSettings::AuthorizationUrl() {
    return NetPreferences::Current().TryGetString(kKey).value_or(std::string());
}

void AuthorizationSettings::SetAuthorizationUrl(const std::optional<std::string>& url) {
    NetPreferences::Current().SetString(kKey, url.value_or(std::string()));
}

}  // namespace Quillory
