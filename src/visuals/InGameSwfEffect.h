#pragma once
#include "visuals/InGameEffect.h"

namespace Particles {
class SwfClipController;
}

namespace Quillory {

// A vector clip that hands its effect back to the pool as soon as it stops playing.
class InGameSwfEffect : public InGameEffect {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Particles::SwfClipController> swfClip;
    bool useLayerForMuzzle = false;

    void Play() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveStopHandler();
    void OnClipStopped();
};

}  // namespace Quillory
