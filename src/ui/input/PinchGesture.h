#pragma once
#include "ui/input/BaseGesture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Two fingers: the ratio of their starting distance to their current one.
class PinchGesture : public BaseGesture {
public:
    static void Register(Engine::ComponentRegistry& registry);

    float Delta() const { return delta_; }
    // Above 1 when the fingers moved closer, below 1 when they spread; 1 while idle.
    float PinchFactor() const;
    float PinchDistance() const;

protected:
    void OnTouchBegan(const Platform::Touch& touch) override;
    void OnTouchEnded(const Platform::Touch& touch) override;
    void StartGesture() override;
    void EndGesture() override;
    void UpdateGesture() override;

    float startDistance = -1.0f;
    float lastFactor = 0.0f;

private:
    float CurrentDistance() const;
    float delta_ = 0.0f;
};

}  // namespace Quillory::UI
