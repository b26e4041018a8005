#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Tweening {
class UITweener;
}

namespace Quillory {

// Makes a marked place of the first-steps arena blink (two colour tweens) while no player stands
// on it.
class TutorialColorBlinkOnEnable : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static TutorialColorBlinkOnEnable* Instance();

    Engine::Ref<Tweening::UITweener> tweener;
    Engine::Ref<Tweening::UITweener> tweener2;

    bool IsBlinking() const;
    void SetBlinking(bool on);

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
};

}  // namespace Quillory
