#pragma once
#include "platform/engine/GameObject.h"

namespace Core {

class SceneObjectExtensions {
public:
    // Active in the scene hierarchy: its own flag and every parent's; a missing object is not.
    static bool GetActive(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
};

}  // namespace Core
