/*
 * Shows the token count, its limit and a countdown to the next restore, all read from
 * TokensManager. OnEnable starts a routine that calls Redraw once per frame, which keeps the
 * countdown moving, and OnDisable stops it. SecondsToShow does the time arithmetic from its
 * arguments alone, without reading a clock or a manager.
 */
#include "economy/chests/LobbySmallChestInfoWindow.h"

#include <algorithm>

#include "core/time/HollTime.h"
#include "economy/TokensManager.h"
#include "net/ZenithTime.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"

namespace Quillory {

int64_t LobbySmallChestInfoWindow::SecondsToShow(int32_t count, int32_t limit, int64_t lastRestoring, int32_t period,
                                                  int64_t now) {
    // With 40 of 100 tokens, a last restore at 1000, a period of 600 and now at 1200, 400 seconds
    // remain; at 1700 the difference is -100 and shows as 0. With 100 of 100 the result is the
    // full 600.
    if (count < limit && lastRestoring > 0) return std::max<int64_t>(0, lastRestoring + period - now);
    return period;
}

void LobbySmallChestInfoWindow::Redraw() {
    const int32_t count = TokensManager::Count();
    const int32_t limit = TokensManager::Limit();
    if (auto* l = tokensAmountLabel.Get()) l->SetText(std::to_string(count));
    if (auto* b = tokensProgressBar.Get()) {
        // The bar is clamped but the label is not: 120 of 100 gives a full bar beside 120/100. A
        // limit of 0 leaves the bar empty.
        b->SetValue(limit > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(limit), 0.0f, 1.0f) : 0.0f);
    }
    if (auto* l = tokensProgressLabel.Get()) l->SetText(std::to_string(count) + "/" + std::to_string(limit));
    if (auto* l = tokensRestoringCountLabel.Get()) l->SetText("+" + std::to_string(TokensManager::RestoreCount()));
    const int64_t seconds = SecondsToShow(count, limit, TokensManager::LastTokensRestoringTime(),
                                          TokensManager::RestorePeriod(), ZenithTime::ServerNowSeconds());
    if (auto* l = tokensRestoringTimeLabel.Get()) {
        l->SetText(Localisation::Localization::Format("key_0168", Core::HollTime::FormatDays(seconds, true)));
    }
}

Engine::Routine LobbySmallChestInfoWindow::Redrawing() {
    // The loop has no exit of its own and ends only when OnDisable stops the routine.
    while (true) {
        Redraw();
        co_await Engine::NextFrame{};
    }
}

void LobbySmallChestInfoWindow::OnEnable() { routine_ = StartCoroutine(Redrawing()); }
// Without this stop, closing and reopening the window could leave two loops redrawing it.
void LobbySmallChestInfoWindow::OnDisable() { StopCoroutine(routine_); }

// Deactivating the object is also what ends the redraw loop, by way of OnDisable.
void LobbySmallChestInfoWindow::CloseClick() { gameObject()->SetActive(false); }

bool LobbySmallChestInfoWindow::InvokeClick(std::string_view method) {
    if (method != "CloseClick") return false;
    CloseClick();
    return true;
}

void LobbySmallChestInfoWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LobbySmallChestInfoWindow>("LobbySmallChestInfoWindow")
        .Reference("tokensAmountLabel", &LobbySmallChestInfoWindow::tokensAmountLabel)
        .Reference("tokensProgressBar", &LobbySmallChestInfoWindow::tokensProgressBar)
        .Reference("tokensProgressLabel", &LobbySmallChestInfoWindow::tokensProgressLabel)
        .Reference("tokensRestoringCountLabel", &LobbySmallChestInfoWindow::tokensRestoringCountLabel)
        .Reference("tokensRestoringTimeLabel", &LobbySmallChestInfoWindow::tokensRestoringTimeLabel);
}

}  // namespace Quillory
