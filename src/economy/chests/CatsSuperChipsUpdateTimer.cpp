/*
 * Shows the time left until a reward provider refreshes, and hides it while the big chest is
 * unavailable. A routine started on enable redraws at a fixed interval and is stopped on disable.
 * The remaining time comes from the rewards manager, the lock from the chests manager.
 */
#include "economy/chests/CatsSuperChipsUpdateTimer.h"

#include <chrono>

#include "core/time/HollTime.h"
#include "economy/RewardProviderTags.h"
#include "economy/RewardsManager.h"
#include "economy/chests/ChestsManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void CatsSuperChipsUpdateTimer::Refresh() {
    std::chrono::seconds span{0};
    Gui::Label* label = timerLabel.Get();
    // When no time can be computed the label keeps its last text.
    if (label && RewardsManager::Instance().TryGetTimeToRefresh(RewardProviderTags::kCats, span)) {
        label->SetText(Core::HollTime::FormatTimeSpan(static_cast<int64_t>(span.count())));
    }
    const bool unlocked = ChestsManager::IsChestAvailable(static_cast<int32_t>(ChestItemKind::BigLobbyChest));
    if (label) label->SetEnabled(unlocked);
    // SetActive is called only on a real change, not on every tick.
    if (auto* d = descriptionObject.Get(); d && d->activeSelf() != unlocked) d->SetActive(unlocked);
}

Engine::Routine CatsSuperChipsUpdateTimer::Run() {
    while (true) {
        Refresh();
        co_await Engine::WaitForSeconds(kRefreshSeconds);
    }
}

void CatsSuperChipsUpdateTimer::OnEnable() {
    // A routine left from before is stopped, so two never update the label side by side.
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(Run());
}

void CatsSuperChipsUpdateTimer::OnDisable() {
    if (routine_) StopCoroutine(routine_);
    routine_ = nullptr;
}

void CatsSuperChipsUpdateTimer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CatsSuperChipsUpdateTimer>("CatsSuperChipsUpdateTimer")
        .Reference("timerLabel", &CatsSuperChipsUpdateTimer::timerLabel)
        .Reference("descriptionObject", &CatsSuperChipsUpdateTimer::descriptionObject);
}

}  // namespace Quillory
