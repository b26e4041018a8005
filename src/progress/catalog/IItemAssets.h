#pragma once
#include <optional>
#include <string>

namespace Quillory {

class ItemParams;

// Localised texts and textures of items. Textures are named by their resource path.
class IItemAssets {
public:
    virtual ~IItemAssets() = default;
    virtual std::string Localize(const std::string& key) = 0;
    virtual bool HasTexture(const std::string& path) = 0;
    // The shop's currency-offer icon for the reference's item and count, if it has one.
    virtual std::optional<std::string> OfferIcon(const ItemParams& params) = 0;
};

}  // namespace Quillory
