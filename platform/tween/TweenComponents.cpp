/*
 * Makes four widget tweens known to the component registry, so that templates can create them by
 * name and fill in their fields. Each registration yields a builder, which goes through
 * TweenerFields for the settings inherited from UITweener and then gets the end values of its own
 * type. Colours take a detour through ColorOf because they arrive as arrays.
 */
#include "platform/tween/TweenComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenColor.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"

namespace Tweening {

namespace {
template <class T>
void TweenerFields(Engine::ComponentRegistry::Builder<T>& b) {
    // The casts matter: &T::duration names a UITweener member, and the builder is given a pointer
    // to a member of T.
    b.Field("duration", static_cast<float T::*>(&T::duration))
        .Field("delay", static_cast<float T::*>(&T::delay))
        .Field("ignoreTimeScale", static_cast<bool T::*>(&T::ignoreTimeScale))
        .Field("tweenGroup", static_cast<int32_t T::*>(&T::tweenGroup))
        .Setter("style", [](T& t, const Engine::Json& j) { t.style = UITweener::Style(j.get<int32_t>()); });
}

// A colour as [r, g, b] or [r, g, b, a].
Gui::Color ColorOf(const Engine::Json& j) {
    const auto v = j.get<std::vector<float>>();
    if (v.size() < 3) throw std::runtime_error("a colour needs three or four numbers");
    // Alpha defaults to opaque, so [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    return Gui::Color(v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f);
}
}  // namespace

void RegisterTweenComponents(Engine::ComponentRegistry& registry) {
    auto alpha = registry.Register<TweenAlpha>("TweenAlpha");
    TweenerFields(alpha);
    alpha.Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
    auto color = registry.Register<TweenColor>("TweenColor");
    TweenerFields(color);
    color.Setter("from", [](TweenColor& t, const Engine::Json& j) { t.from = ColorOf(j); })
        .Setter("to", [](TweenColor& t, const Engine::Json& j) { t.to = ColorOf(j); });
    auto position = registry.Register<TweenPosition>("TweenPosition");
    TweenerFields(position);
    position.Field("from", &TweenPosition::from).Field("to", &TweenPosition::to).Field("worldSpace", &TweenPosition::worldSpace);
    auto scale = registry.Register<TweenScale>("TweenScale");
    TweenerFields(scale);
    scale.Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}

}  // namespace Tweening
