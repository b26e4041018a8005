/*
 * Keeps a per-world list of badges and pushes each count to those whose tag matches. A badge joins
 * the list and hides itself in Awake, then leaves the list in OnDestroy. Counts are not stored, so
 * a badge that wakes after a push stays hidden until the next one.
 */
#include "ui/markers/UINotifier.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Quillory::Markers {

namespace {

UINotifier::Statics& S() { return Engine::World::Current().Statics<UINotifier>(); }

}  // namespace

void UINotifier::Awake() {
    S().live.emplace_back(this);
    gameObject()->SetActive(false);
}

void UINotifier::OnDestroy() {
    auto& live = S().live;
    // References whose badge is already gone are swept out along with this one.
    live.erase(std::remove_if(live.begin(), live.end(),
                              [this](const Engine::Ref<UINotifier>& r) { return !r.Get() || r.Get() == this; }),
               live.end());
}

void UINotifier::SetCount(int32_t count, UINotifierTag tag) {
    // A copy: showing may wake components that add notifiers.
    const auto live = S().live;
    for (const auto& ref : live) {
        UINotifier* n = ref.Get();
        if (n && n->notifTag == tag) n->Show(count);
    }
}

std::string UINotifier::CountText(int32_t count) {
    // 99 gives "99", while 100 gives "100+".
    return count < 100 ? std::to_string(count) : Engine::Format("{0}+", count);
}

void UINotifier::Show(int32_t count) {
    // Zero and negative counts hide the badge and leave its old text in place.
    if (count < 1) {
        gameObject()->SetActive(false);
        return;
    }
    if (auto* label = countLabel.Get()) label->SetText(CountText(count));
    gameObject()->SetActive(true);
}

void UINotifier::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UINotifier>("UINotifier")
        .Reference("countLabel", &UINotifier::countLabel)
        .Field("notifTag", &UINotifier::notifTag);
}

}  // namespace Quillory::Markers
