/*
 * Checks offer view names and turns them into template paths, with the family's common template as
 * the fallback.
 */
#include "ui/windows/OfferBannerFactory.h"

#include "platform/engine/Resources.h"

namespace Quillory::UI {

bool OfferBannerFactory::IsPlainName(const std::string& viewName) {
    // A single point is allowed, so ".." needs its own test: "v1.2" passes, "a..b" fails here and
    // "a/b" fails below at the slash.
    if (viewName.empty() || viewName.find("..") != std::string::npos) return false;
    for (char c : viewName) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == ' ' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string OfferBannerFactory::TemplatePath(const std::string& viewName, const std::string& pathPrefix) {
    auto& res = Engine::Resources::Current();
    if (!IsPlainName(viewName)) {
        Engine::Debug::LogError("[OfferBannerFactory] view name '" + viewName +
                                "' is not a plain name inside the offers folder, the default will be used");
    } else {
        // With kBannerPrefix, "Sale" gives "Offers/Banners/OfferBanner_Sale"; if that is missing,
        // the result is "Offers/Banners/OfferBanner_Common".
        const std::string path = pathPrefix + viewName;
        if (res.Exists(path)) return path;
        Engine::Debug::LogError("[OfferBannerFactory] no template at " + path + ", the default will be used");
    }
    const std::string fallback = pathPrefix + kCommon;
    if (res.Exists(fallback)) return fallback;
    Engine::Debug::LogError("[OfferBannerFactory] no default template at " + fallback);
    // CreateView takes the empty path as failure and returns null.
    return {};
}

}  // namespace Quillory::UI
