/*
 * Shows the time left of one offer record and refreshes it through a coroutine. Show stores the
 * record and restarts the count, OnEnable resumes it after a hidden spell, and both run the same
 * loop around Tick.
 */
#include "economy/shopui/OfferTimer.h"

#include "core/singletons/CoroutineRunner.h"
#include "economy/shop/ShopOffersManager.h"
#include "economy/shopui/ShopUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory {

void OfferTimer::Show(const std::shared_ptr<ShopOfferRecord>& record) {
    // The old routine is stopped first, so a view shown twice doesn't count twice.
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
    record_ = record;
    if (!record || !record->IsTimed()) {
        gameObject()->SetActive(false);
        return;
    }
    // OnEnable reads record_, which is why it is set before activation; an already active object
    // gets no OnEnable and needs the explicit start.
    const bool wasActive = gameObject()->activeSelf();
    gameObject()->SetActive(true);  // OnEnable starts the count when it was hidden
    if (wasActive && isActiveAndEnabled()) routine_ = StartCoroutine(Run());
    Tick();
}

void OfferTimer::OnEnable() {
    if (record_ && record_->IsTimed()) routine_ = StartCoroutine(Run());
}

void OfferTimer::Tick() {
    const auto now = ShopOffersManager::ServerNow();
    if (!now || !record_) return;
    const Engine::DateTime start = record_->startTime.value_or(Engine::DateTime{});
    // With a duration of 2 h and a start 30 min ago, 1 h 30 min is left.
    const std::string text =
        ShopUI::FormatTimeLeft(Engine::TimeSpan(record_->duration.Ticks() - (*now - start).Ticks()));
    Gui::Label* label = timeLabel.Get();
    if (label && label->text() != text) {
        label->SetText(text);
        if (Gui::Table* t = table.Get()) t->Reposition();
    }
}

Engine::Routine OfferTimer::Run() {
    while (true) {
        Tick();
        co_await *Core::CoroutineRunner::GetWait(1.0f);
    }
}

void OfferTimer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<OfferTimer>("OfferTimer")
        .Reference("timeLabel", &OfferTimer::timeLabel)
        .Reference("table", &OfferTimer::table);
}

}  // namespace Quillory
