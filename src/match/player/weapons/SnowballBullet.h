#pragma once
#include "match/player/weapons/BaseBullet.h"
#include "platform/engine/Ref.h"

namespace Tweening {
class TweenScale;
}

namespace Quillory::Match {

// A bullet kind with a look of its own; it flies and hits as any bullet. Its scale tween is set up
// in the template and runs by itself: a damage multiplier beside it reads the scale it reached.
class SnowballBullet : public BaseBullet {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Tweening::TweenScale> tweenScale;
};

}  // namespace Quillory::Match
