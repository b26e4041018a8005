#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The project's named physics layers (0 to 31) and bit masks built from their names.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(int32_t mask) : value_(mask) {}
    int32_t value() const { return value_; }
    operator int32_t() const { return value_; }

    // -1 for a name that is not a layer.
    static int32_t NameToLayer(std::string_view name);
    // "" for a layer without a name.
    static std::string LayerToName(int32_t layer);
    // Bits of the named layers; names that are not layers add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    static int32_t GetMask(const std::vector<std::string>& names);

    static constexpr int32_t kDefaultLayer = 0;
    static constexpr int32_t kIgnoreRaycastLayer = 2;
    static constexpr int32_t AllLayers = -1;
    // Every layer but "Ignore Raycast": what casts use when no mask is given.
    static constexpr int32_t DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

private:
    int32_t value_ = 0;
};

// True when the layer's bit is in the mask (layers outside 0..31 are in no mask).
inline bool LayerInMask(int32_t layer, int32_t mask) {
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

}  // namespace Engine
