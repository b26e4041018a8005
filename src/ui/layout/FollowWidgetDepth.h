#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Keeps a particle effect drawn just above a widget: its material's render queue follows the
// widget's draw call plus an offset. Effects sharing a material raise it to the highest target.
class FollowWidgetDepth : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The render queue set for each shared material name, by every instance of the world.
    struct Statics {
        std::vector<std::string> names;
        std::vector<int32_t> queues;
    };

    Engine::Ref<Render::Renderer> particleRenderer;
    int32_t depthOffset = 0;
    bool keepSharedMaterial = true;
    Engine::Ref<Gui::Widget> sprite;

    void Awake() override;
    void OnEnable() override { checkNow_ = true; }
    void LateUpdate() override;

    int32_t lastAppliedQueue() const { return lastQueue_; }
    // The queue registered for a shared material name, or -1.
    static int32_t RegisteredQueue(const std::string& name);

private:
    static Statics& S();
    int32_t lastQueue_ = -1;
    bool checkNow_ = true;
};

}  // namespace Quillory::UI
