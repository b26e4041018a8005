/*
 * Writes a one-day countdown into a label. OnEnable() starts Run(), which calls Tick() once a
 * second while the shop is active. Tick() works from server time and changes nothing until that is
 * known.
 */
#include "economy/shopui/DailyOffersTimer.h"

#include "core/singletons/CoroutineRunner.h"
#include "economy/shop/ShopDailyOffersController.h"
#include "economy/shop/ShopOffersManager.h"
#include "economy/shopui/ShopUI.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

bool DailyOffersTimer::Tick() {
    const auto now = ShopOffersManager::ServerNow();
    if (!now) return false;
    // A stored moment six hours before now leaves 18 hours; without one, now takes its place and a
    // full day is shown.
    const auto last = ShopDailyOffersController::NextUpdateTime().value_or(*now);
    const int64_t day = Engine::TimeSpan::FromDays(1.0).Ticks();
    const std::string text = ShopUI::FormatTimeLeft(Engine::TimeSpan(day - (*now - last).Ticks()));
    Gui::Label* label = timerLabel.Get();
    // The table is laid out again only when the text differs from the one on the label.
    if (label && label->text() != text) {
        label->SetText(text);
        if (Gui::Table* t = table.Get()) t->Reposition();
    }
    return true;
}

void DailyOffersTimer::OnEnable() { StartCoroutine(Run()); }

Engine::Routine DailyOffersTimer::Run() {
    while (true) {
        if (!ShopUI::IsShopActive()) {
            // An inactive shop is checked every frame, so the countdown is refreshed promptly once
            // it becomes active.
            co_await Engine::NextFrame{};
            continue;
        }
        Tick();
        co_await *Core::CoroutineRunner::GetWait(1.0f);
    }
}

void DailyOffersTimer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DailyOffersTimer>("DailyOffersTimer")
        .Reference("timerLabel", &DailyOffersTimer::timerLabel)
        .Reference("table", &DailyOffersTimer::table);
}

}  // namespace Quillory
