/*
 * Shows the rewards of a level-up in one window per world. Show makes the window on first use and
 * passes the rewards to ShowRewards, which fills a pool of item views that grows as needed and is
 * kept for later shows. CloseClick hides the window and raises the closed event. That event lives
 * in the world's statics, not in the window, so handlers can be added before a window exists.
 */
#include "ui/player/PlayerLevelUpWindow.h"

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "ui/items/ItemView.h"
#include "ui/windows/WindowTemplates.h"

namespace Quillory {

PlayerLevelUpWindow::Statics& PlayerLevelUpWindow::S() {
    return Engine::World::Current().Statics<PlayerLevelUpWindow>();
}

PlayerLevelUpWindow* PlayerLevelUpWindow::Instance() { return S().instance.Get(); }

bool PlayerLevelUpWindow::IsShown() {
    auto* w = Instance();
    return w && w->gameObject()->activeSelf();
}

// The caller keeps the returned token, which RemoveClosedHandler needs to find the handler again.
Engine::Event<>::Token PlayerLevelUpWindow::AddClosedHandler(Engine::Event<>::Fn fn) { return S().closed.Add(std::move(fn)).Detach(); }

void PlayerLevelUpWindow::RemoveClosedHandler(Engine::Event<>::Token token) { S().closed.Remove(token); }

void PlayerLevelUpWindow::Show(int32_t newLevel, std::vector<ItemParamsPtr> rewards) {
    auto& s = S();
    if (!s.instance.Get()) {
        Engine::GameObject* go =
            UI::WindowTemplates::AddChild(UI::WindowTemplates::LobbyParent(), kTemplatePath, "PlayerLevelUpWindow");
        if (!go) return;
        s.instance = go->GetComponent<PlayerLevelUpWindow>();
        if (!s.instance.Get()) {
            Engine::Debug::LogError(std::string("[PlayerLevelUpWindow] no window component on ") + kTemplatePath);
            return;
        }
        // Hidden at once, so a new window appears only if ShowRewards accepts the level.
        s.instance->gameObject()->SetActive(false);
    }
    s.instance->ShowRewards(newLevel, std::move(rewards));
}

void PlayerLevelUpWindow::ShowRewards(int32_t newLevel, std::vector<ItemParamsPtr> rewards) {
    // Everything is hidden first, so views left from a longer reward list do not show through.
    if (auto* t = rewardView.Get()) t->gameObject()->SetActive(false);
    for (auto& v : views_) {
        if (auto* view = v.Get()) view->gameObject()->SetActive(false);
    }
    // Level 2 is the lowest that opens the window; at 1 or below it is not activated.
    if (newLevel - 1 <= 0) return;
    gameObject()->SetActive(true);
    if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayProfileLevelUp();
    // Drops null and empty rewards. Going backwards keeps an erase from shifting entries that are
    // still to be checked.
    for (size_t i = rewards.size(); i-- > 0;) {
        if (!rewards[i] || rewards[i]->Count() < 1) rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        // With two pooled views and three rewards, the first two are reused and one is made.
        if (views_.size() < i + 1) {
            Engine::Transform* under = gridContent.Get() ? gridContent->transform() : transform();
            Engine::GameObject* copy = UI::WindowTemplates::AddChild(under, rewardViewTemplate, "PlayerLevelUpWindow");
            auto* view = copy ? copy->GetComponent<ItemView>() : nullptr;
            // Ends the filling but not the method, so the views already filled are still laid out.
            if (!view) break;
            views_.emplace_back(view);
        }
        ItemView* view = views_[i].Get();
        if (!view) continue;
        view->gameObject()->SetActive(true);
        view->SetItem(rewards[i], ItemPreviewContext::None);
    }
    if (auto* grid = gridContent.Get()) grid->Reposition();
}

void PlayerLevelUpWindow::CloseClick() {
    // Hidden before the event is raised, so handlers see IsShown as false and can call Show again.
    gameObject()->SetActive(false);
    S().closed.Raise();
}

bool PlayerLevelUpWindow::InvokeClick(std::string_view method) {
    if (method != "CloseClick") return false;
    CloseClick();
    return true;
}

void PlayerLevelUpWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerLevelUpWindow>("PlayerLevelUpWindow")
        .Reference("rewardView", &PlayerLevelUpWindow::rewardView)
        .Reference("gridContent", &PlayerLevelUpWindow::gridContent)
        .Field("rewardViewTemplate", &PlayerLevelUpWindow::rewardViewTemplate);
}

}  // namespace Quillory
