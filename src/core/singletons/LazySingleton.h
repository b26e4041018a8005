#pragma once
#include "platform/engine/World.h"

namespace Quillory {

// Created on first read; one per world.
class LazySingleton final {
public:
    static LazySingleton& Instance() { return Engine::World::Current().Get<LazySingleton>(); }
};

}  // namespace Quillory
