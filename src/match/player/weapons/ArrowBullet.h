#pragma once
#include "match/player/weapons/BaseBullet.h"

namespace Quillory::Match {

// A bullet kind with a look of its own; it flies and hits as any bullet.
class ArrowBullet : public BaseBullet {
  public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
