/*
 * Fills the locked placeholder with the player's trophies measured against the gate of the task
 * system, and registers its references by name with the component registry.
 */
#include "progression/tasks/ui/GameTaskLockedView.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "progress/player/MyPlayerInfo.h"
#include "progression/tasks/GameTasksManager.h"

namespace Quillory::UI {

void GameTaskLockedView::Show() {
    const int32_t trophies = Player::MyPlayerInfo::Trophies();
    constexpr int32_t gate = GameTasksManager::kMinTrophies;
    fraction_ = static_cast<float>(trophies) / static_cast<float>(gate);
    if (auto* bar = _progressBar.Get()) bar->SetValue(fraction_);
    if (auto* label = _progressLabel.Get()) label->SetText(std::to_string(trophies) + "/" + std::to_string(gate));
    // The mark comes on exactly at the gate. If the gate were 100, 99 trophies would leave it off
    // and 100 would turn it on.
    if (auto* done = completedObject.Get()) done->SetActive(trophies > gate - 1);
    gameObject()->SetActive(true);
}

void GameTaskLockedView::Register(Engine::ComponentRegistry& registry) {
    using V = GameTaskLockedView;
    registry.Register<V>("GameTaskLockedView")
        .Reference("_progressBar", &V::_progressBar)
        .Reference("_progressLabel", &V::_progressLabel)
        .Reference("completedObject", &V::completedObject);
}

}  // namespace Quillory::UI
