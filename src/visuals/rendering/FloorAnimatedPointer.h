#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Renderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The floor pointer's frames: a move frame by the cursor's progress, then the arrow animation once
// the progress reaches 1.
class FloorAnimatedPointer : public Engine::Behaviour {
public:
    Engine::Ref<Render::Renderer> renderer;
    std::vector<std::string> moveAnimationTextures;
    std::vector<std::string> arrowAnimationTextures;
    float arrowAnimationPlayTime = 0.5f;

    static void Register(Engine::ComponentRegistry& registry);
    void SetMoveProgress(float progress);
    void Update() override;

    float arrowStartTime() const { return arrowStart_; }
    // Halves go to the even neighbour.
    static int32_t RoundHalfEven(float value);

private:
    void Show(const std::vector<std::string>& frames, float position);
    float arrowStart_ = -1;
};

}  // namespace Quillory
