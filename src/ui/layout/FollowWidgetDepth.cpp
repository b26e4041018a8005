/*
 * Copies a widget's draw order to a particle material once per frame, when it has changed.
 * LateUpdate adds the offset to the draw call's render queue and writes the sum either to the
 * shared material, noted by name in the world's statics, or to the renderer's own material. The
 * last written queue and a recheck flag spare the work on frames without change.
 */
#include "ui/layout/FollowWidgetDepth.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystemRenderer.h"

namespace Quillory::UI {

FollowWidgetDepth::Statics& FollowWidgetDepth::S() {
    return Engine::World::Current().Statics<FollowWidgetDepth>();
}

// The two lists run in parallel: a name's place in names is the place of its queue in queues.
int32_t FollowWidgetDepth::RegisteredQueue(const std::string& name) {
    const auto& s = S();
    const auto it = std::find(s.names.begin(), s.names.end(), name);
    return it == s.names.end() ? -1 : s.queues[static_cast<size_t>(it - s.names.begin())];
}

// A renderer linked by the template is kept; the object's own is only the fallback.
void FollowWidgetDepth::Awake() {
    if (!particleRenderer) particleRenderer = gameObject()->GetComponent<Particles::ParticleSystemRenderer>();
}

void FollowWidgetDepth::LateUpdate() {
    Gui::Widget* widget = sprite.Get();
    Gui::UIDrawCall* drawCall = widget ? widget->drawCall.Get() : nullptr;
    Render::Renderer* renderer = particleRenderer.Get();
    // The widget may have no draw call yet. Leaving here keeps checkNow_ set, so the check happens
    // on the first frame that has everything.
    if (!drawCall || !renderer) return;
    // A draw call at queue 3000 with an offset of 1 gives 3001.
    const int32_t target = drawCall->renderQueue + depthOffset;
    // Compared with the target, not the draw call's own queue: an unchanged widget is left alone.
    if (!checkNow_ && lastQueue_ == target) return;
    if (keepSharedMaterial) {
        if (auto material = renderer->sharedMaterial()) {
            const std::string& name = material->name();
            const int32_t registered = RegisteredQueue(name);
            const int32_t compared = registered == -1 ? -1 : registered - depthOffset;
            if (compared < target) {
                auto& s = S();
                const auto it = std::find(s.names.begin(), s.names.end(), name);
                if (it == s.names.end()) {
                    // Both lists must grow together, or the lookup by position would return
                    // another material's queue.
                    s.names.push_back(name);
                    s.queues.push_back(target);
                } else {
                    s.queues[static_cast<size_t>(it - s.names.begin())] = target;
                }
                material->renderQueue = target;
                lastQueue_ = target;
            }
        }
    } else if (auto material = renderer->material()) {
        material->renderQueue = target;
        lastQueue_ = target;
    }
    checkNow_ = false;
}

void FollowWidgetDepth::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FollowWidgetDepth>("FollowWidgetDepth")
        .Reference("particleRenderer", &FollowWidgetDepth::particleRenderer)
        .Field("depthOffset", &FollowWidgetDepth::depthOffset)
        .Field("keepSharedMaterial", &FollowWidgetDepth::keepSharedMaterial)
        .Reference("sprite", &FollowWidgetDepth::sprite);
}

}  // namespace Quillory::UI
