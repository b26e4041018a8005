/*
 * Picks the change text for the player's language and loads the change image from
 * VersionImageCache on first use.
 */
#include "net/versions/VersionChange.h"

#include "net/versions/VersionImageCache.h"
#include "platform/localisation/Localization.h"

namespace Quillory {

std::optional<std::string> VersionChange::Localised(const std::vector<VersionChangeText>& texts) {
    const std::string& language = Localisation::Localization::Language();
    for (const auto& t : texts) {
        if (t.Locale == language) return t.Text;
    }
    for (const auto& t : texts) {
        if (t.Locale == "English") return t.Text;
    }
    return std::nullopt;
}

const std::vector<uint8_t>* VersionChange::ImageBytes() const {
    if (!cachedImage_) {
        auto bytes = VersionImageCache::Read(ImageUri);
        // A failed read is not remembered, so a later call finds the image once its download is
        // done.
        if (!bytes) return nullptr;
        cachedImage_ = std::move(*bytes);
    }
    // The pointer refers into this object and must not outlive it.
    return &*cachedImage_;
}

}  // namespace Quillory
