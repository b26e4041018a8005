/*
 * Fades a set of labels as entities enter and leave a trigger. The callbacks filter colliders
 * through IsPlayer, Toggle ignores a request for the state already chosen, and Fade writes the
 * alpha frame by frame. The shown_ flag holds the state being faded to, so it changes before the
 * fade has finished.
 */
#include "match/world/volumes/FloorLabelToggle.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widget.h"
#include "ui/RefList.h"

namespace Quillory::Match {

void FloorLabelToggle::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FloorLabelToggle>("FloorLabelToggle")
        .Setter("listTextMeshes", Quillory::UI::RefList(&FloorLabelToggle::listTextMeshes));
}

// Bots pass this test too, since they are also PlayerBaseEntity objects.
bool FloorLabelToggle::IsPlayer(Engine::Collider* other) const {
    auto* targets = InGameTargets::Of(*world());
    return targets && other && dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(other));
}

void FloorLabelToggle::OnTriggerEnter(Engine::Collider* other) {
    if (IsPlayer(other)) Toggle(true);
}

void FloorLabelToggle::OnTriggerExit(Engine::Collider* other) {
    if (IsPlayer(other)) Toggle(false);
}

void FloorLabelToggle::OnDestroy() {
    StopCoroutine(fade_);
}

void FloorLabelToggle::Toggle(bool show) {
    if (show == shown_) return;
    // Two fades at once would write opposite alphas to the same labels.
    StopCoroutine(fade_);
    shown_ = show;
    fade_ = StartCoroutine(Fade(show));
}

Engine::Routine FloorLabelToggle::Fade(bool show) {
    float t = 0.0f;
    while (t <= 1.0f) {
        for (const auto& l : listTextMeshes) {
            if (Gui::Widget* w = l.Get()) w->SetAlpha(show ? t : 1.0f - t);
        }
        t += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
}

}  // namespace Quillory::Match
