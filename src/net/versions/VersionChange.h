#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "net/versions/VersionChangeText.h"

namespace Quillory {

// One entry of a new version's change list: localised header and description, and an image.
class VersionChange {
public:
    std::vector<VersionChangeText> Headers;
    std::vector<VersionChangeText> Descriptions;
    std::string ImageUri;

    // The text in the current language, else the English one, else none.
    std::optional<std::string> HeaderText() const { return Localised(Headers); }
    std::optional<std::string> DescriptionText() const { return Localised(Descriptions); }
    // The cached image's bytes, read from the disk cache once; none when it is not cached.
    const std::vector<uint8_t>* ImageBytes() const;

    static std::optional<std::string> Localised(const std::vector<VersionChangeText>& texts);

private:
    mutable std::optional<std::vector<uint8_t>> cachedImage_;
};

}  // namespace Quillory
