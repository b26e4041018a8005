/*
 * Translates between layer names and numbers by searching one constant table, and builds bit masks
 * from the names. Names must match exactly, including case.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <utility>

namespace Engine {

namespace {
// Built-in layers first, then the project's own.
constexpr std::array<std::pair<int32_t, std::string_view>, 11> kLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Static"},
    {9, "Player"},
    {10, "Enemy"},
    {11, "Shadows"},
    {12, "Invisible"},  // not drawn by the match camera
    {13, "Grounds"},    // ground meshes the shadow pass masks with
}};
}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, n] : kLayers) {
        if (n == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    for (const auto& [l, n] : kLayers) {
        if (l == layer) return std::string(n);
    }
    // Reached for numbers the table leaves out, such as 3, 6, 7 or 14.
    return {};
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        const int32_t layer = NameToLayer(n);
        // The test keeps the -1 of an unknown name out of the shift, where it would be undefined.
        // "Player" and "Enemy" set bits 9 and 10, giving 512 + 1024 = 1536.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

int32_t LayerMask::GetMask(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (const auto& n : names) {
        const int32_t layer = NameToLayer(n);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

}  // namespace Engine
