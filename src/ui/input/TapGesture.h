#pragma once
#include "ui/input/BaseGesture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A short touch that barely moved in its last frame.
class TapGesture : public BaseGesture {
public:
    static void Register(Engine::ComponentRegistry& registry);

    float maxTapTime = 0.1f;
    float maxDistance = 10.0f;

protected:
    void OnTouchBegan(const Platform::Touch& touch) override;
    void OnTouchEnded(const Platform::Touch& touch) override;
    virtual void OnTap(const Platform::Touch& touch);

    float touchDownTime = 0.0f;
};

}  // namespace Quillory::UI
