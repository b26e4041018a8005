#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Tweening {

// The widget tweens that templates name: "TweenAlpha", "TweenColor", "TweenPosition", "TweenScale".
void RegisterTweenComponents(Engine::ComponentRegistry& registry);

}  // namespace Tweening
