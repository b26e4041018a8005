#pragma once
#include "visuals/BulletVisualSettings.h"

namespace Quillory {

// The same look on a particle bullet.
class ParticleBulletVisualSettings : public BulletVisualSettings {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
