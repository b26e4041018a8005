#include "platform/render/Gradient.h"

#include <algorithm>

namespace Render {

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

namespace {
// Index of the key at or after t and the blend factor from the previous one.
template <class K>
std::pair<size_t, float> Segment(const std::vector<K>& keys, float t, GradientMode mode) {
    size_t i = 0;
    while (i < keys.size() && keys[i].time < t) ++i;
    if (i == 0) return {0, 1.0f};
    if (i == keys.size()) return {keys.size() - 1, 1.0f};
    if (mode == GradientMode::Fixed) return {i, 1.0f};
    const float span = keys[i].time - keys[i - 1].time;
    return {i, span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f};
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    Color c = Color::White();
    if (!colorKeys_.empty()) {
        auto [i, f] = Segment(colorKeys_, time, mode);
        c = i == 0 ? colorKeys_[0].color : Color::Lerp(colorKeys_[i - 1].color, colorKeys_[i].color, f);
    }
    if (!alphaKeys_.empty()) {
        auto [i, f] = Segment(alphaKeys_, time, mode);
        c.a = i == 0 ? alphaKeys_[0].alpha : alphaKeys_[i - 1].alpha + (alphaKeys_[i].alpha - alphaKeys_[i - 1].alpha) * f;
    } else {
        c.a = 1.0f;
    }
    return c;
}

void from_json(const Engine::Json& j, Gradient& g) {
    std::vector<GradientColorKey> colours;
    std::vector<GradientAlphaKey> alphas;
    for (const auto& k : j.value("colorKeys", Engine::Json::array())) {
        colours.push_back({k.at("color").get<Color>(), k.value("time", 0.0f)});
    }
    for (const auto& k : j.value("alphaKeys", Engine::Json::array())) {
        alphas.push_back({k.value("alpha", 1.0f), k.value("time", 0.0f)});
    }
    g.SetKeys(std::move(colours), std::move(alphas));
    g.mode = static_cast<GradientMode>(j.value("mode", 0));
}

}  // namespace Render
