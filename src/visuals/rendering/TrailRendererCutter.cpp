/*
 * Clears a list of trails, either immediately or at a time that CutTrails sets and Update watches
 * for. All routes end in Cut, which also cancels a pending cut, so disabling the component leaves
 * nothing scheduled.
 */
#include "visuals/rendering/TrailRendererCutter.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Quillory {

void TrailRendererCutter::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TrailRendererCutter>("TrailRendererCutter")
        .Setter("renderers",
                [](TrailRendererCutter& c, const Engine::Json& j) {
                    // All slots are made before the references are deferred, because each callback
                    // writes to its slot by index.
                    c.renderers.assign(j.size(), {});
                    for (size_t i = 0; i < j.size(); ++i) {
                        Engine::Resources::Current().DeferReference(&c, j.at(i).get<std::string>(),
                            [i](Engine::Component& owner, Engine::Object* target) {
                                static_cast<TrailRendererCutter&>(owner).renderers[i] = dynamic_cast<Particles::TrailRenderer*>(target);
                            },
                            Engine::ReferenceKind<Particles::TrailRenderer>());
                    }
                })
        .Field("cutDelay", &TrailRendererCutter::cutDelay);
}

void TrailRendererCutter::Reset() {
    if (renderers.empty()) renderers.emplace_back();
    renderers[0] = GetComponent<Particles::TrailRenderer>();
}

void TrailRendererCutter::CutTrails() {
    if (cutDelay <= 0) {
        Cut();
    } else {
        // With a delay of 0.5 at time 10 the cut falls due at 10.5. A second call before then
        // replaces the due time and so postpones the cut.
        cutTime_ = Engine::Time::time() + cutDelay;
    }
}

void TrailRendererCutter::Update() {
    if (cutTime_ > 0 && Engine::Time::time() >= cutTime_) Cut();
}

void TrailRendererCutter::Cut() {
    for (const auto& r : renderers) {
        if (r) r->Clear();
    }
    // A negative time means nothing is pending; without this reset Update would clear the trails
    // again every frame.
    cutTime_ = -1;
}

}  // namespace Quillory
