#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace Engine
namespace Gui {
class Label;
}
namespace Tweening {
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace Tweening

namespace Quillory {

enum class PopupDotKind : int32_t { None = 0, DotBurn = 1, DotPoison = 2 };

struct PopupSegment {
    float firstBorder = 0;
    float secondBorder = 0;
};

// One floating number: it rises to a point chosen in its horizontal band, then falls and fades;
// it stands over its anchor every frame, or far away without one. The rise and fall are the
// template's tweens (any of them may be missing); the values they aim at are set here.
class DamagePopup : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr int32_t kFontSize = 60;
    static constexpr int32_t kCriticalFontSize = 65;

    Engine::Ref<Gui::Label> label;
    Engine::Ref<Tweening::TweenAlpha> startAlphaTween;
    Engine::Ref<Tweening::TweenPosition> startPositionTween;
    Engine::Ref<Tweening::TweenScale> startScaleTween;
    Engine::Ref<Tweening::TweenAlpha> endAlphaTween;
    Engine::Ref<Tweening::TweenPosition> endPositionTween;
    Engine::Ref<Tweening::TweenScale> endScaleTween;
    Engine::Ref<Engine::GameObject> fireIcon;
    Engine::Ref<Engine::GameObject> poisonIcon;
    float firstDelay = 5;
    float secondDelay = 4;
    float randomX = 45;
    float defaultPosYMax = 55;
    float endPosDelta = 10;

    // Three equal bands across the spread, built on first use; none for a spread of 0 or less.
    const std::vector<PopupSegment>& Segments();
    int32_t SegmentCount() { return static_cast<int32_t>(Segments().size()); }
    float Lifetime() const { return firstDelay + secondDelay; }

    void Show(Engine::Transform* anchor, int32_t segment, bool critical, PopupDotKind dot,
              std::optional<Gui::Color> colour);

    Engine::Transform* Anchor() const { return anchor_.Get(); }
    // Where the rise ends, in interface units above the anchor.
    float RiseX() const { return riseX_; }
    float RiseY() const { return riseY_; }
    // The rise's end scale, as the template gave it.
    glm::vec3 StartScale() const { return startScale_; }
    bool IsShowing() const { return routine_.IsRunning(); }

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Routine ShowRoutine(int32_t segment, bool critical, std::optional<Gui::Color> colour);

    Engine::Ref<Engine::Transform> anchor_;
    std::vector<PopupSegment> segments_;
    glm::vec3 startScale_{1.0f};
    float riseX_ = 0, riseY_ = 0;
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory
