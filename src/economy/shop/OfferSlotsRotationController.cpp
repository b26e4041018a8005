/*
 * Fills calendar shop slots from two sources: queues of context offers, which completed conditions
 * extend, and date tables for the rotation slots. OnConditionCompleted records the condition,
 * inserts its offers into the saved queues and then refills records that hold no valid offer.
 * ChooseOffer consumes a slot's queue first and turns to the date tables only if that gave
 * nothing. The shop day starts at a configured update time rather than at midnight, and all dates
 * are judged by server time.
 */
#include "economy/shop/OfferSlotsRotationController.h"

#include <algorithm>

#include "core/logging/FeatureLogger.h"
#include "economy/shop/CohortCalculator.h"
#include "economy/shop/ShopOffersManager.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

Engine::TimeSpan UpdateTime() {
    const auto* common = ShopOffersManager::Common();
    // Without the common config the shop day starts 11 hours after midnight.
    return common ? common->UpdateTime() : Engine::TimeSpan::FromSeconds(int64_t{11 * 3600});
}

}  // namespace

void OfferSlotsRotationController::CreateConfig() {
    config_ = std::make_unique<RemoteConfig<OffersConfig>>(ConfigId::ShopCalendaryOffers, false);
    config_->AddChanged([this] { OnConfigChanged(); });
    Keep(OfferContextCondition::S().Completed.Add([this, alive = Alive()](OfferContextCondition* c) {
        if (*alive) OnConditionCompleted(c);
    }));
}

void OfferSlotsRotationController::SyncSeason() {
    const auto* value = Value();
    // Waits for synchronized progress, because the completed conditions passed to the build come
    // from it.
    if (!value || !ShopOffersManager::IsProgressSynchronized()) return;
    auto* progress = ProgressSlotRegistry::GetAs<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    if (!progress) return;
    ContextConditionFactory::Build(value->contextItemConditions, value->contextStatisticConditions,
                                   progress->CompletedConditions(), active_);
}

void OfferSlotsRotationController::OnConditionCompleted(OfferContextCondition* condition) {
    // Destroys the conditions kept from the previous completion; the one raising this event is
    // still in active_ at this point.
    finished_.clear();
    const auto* value = Value();
    auto* progress = ProgressSlotRegistry::GetAs<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    if (!condition || !value || !progress) return;
    Core::FeatureLogger logger("Shop offers");
    const std::string name = condition->Name();
    auto& sync = ProgressSyncManager::Instance();
    // Every path from here must reach the EndChanges at the bottom, so the error branches log and
    // fall through instead of returning.
    sync.BeginChanges(ProgressOperation::CompleteCalendaryOfferContextCondition);
    auto offers = value->contextOffers.find(name);
    auto kind = active_.find(condition->Kind());
    if (offers == value->contextOffers.end()) {
        logger.LogError("Can't find slots offers for context condition " + name);
    } else if (kind == active_.end()) {
        logger.LogError("Something wrong! activeConditions not contains type " +
                          std::to_string(static_cast<int32_t>(condition->Kind())) + "!");
    } else if (kind.value().find(name) == kind.value().end()) {
        logger.LogError("Something wrong! activeConditions not contains condition with name " + name + "!");
    } else {
        sync.BeginChanges(ProgressOperation::CalendaryOfferCompleteCondition);
        // The condition is raising this event: it is destroyed on the next completion, not now.
        auto entry = kind.value().find(name);
        // Move before erase: erasing first would destroy the condition while its Complete() is
        // still running.
        finished_.push_back(std::move(entry.value()));
        kind.value().erase(entry);
        auto completed = progress->CompletedConditions();
        if (completed.count(name)) {
            logger.LogError("Something wrong! Condition " + name + " already completed!");
        } else {
            completed.insert(name);
            ProgressOperations::SetCalendaryCompletedConditions(completed);
            auto queues = progress->OfferIdsByIndex();
            for (const auto& [slot, ids] : offers->second) {
                if (ids.empty()) continue;
                auto& queue = queues[slot];
                // Only the two front ids are compared. If the queued front A has the higher
                // priority, new ids X, Y turn A, B into A, X, Y, B; with an equal or lower one the
                // result is X, Y, A, B.
                if (!queue.empty() && PriorityOf(queue.front()) > PriorityOf(ids.front())) {
                    queue.insert(queue.begin() + 1, ids.begin(), ids.end());
                } else {
                    queue.insert(queue.begin(), ids.begin(), ids.end());
                }
            }
            ProgressOperations::SetCalendaryContextOffersQueue(queues);
            logger.Log("Condition " + name + " completed!");
        }
        sync.EndChanges();
    }
    bool refilled = false;
    for (const auto& [slot, record] : RecordsBySlot()) {
        // ReplaceOffer stands left of the || so that it runs for each invalid record, even after
        // one has been refilled.
        if (record && !record->IsValid()) refilled = ReplaceOffer(record, false) || refilled;
    }
    if (refilled) SaveSlots();
    sync.EndChanges();
}

bool OfferSlotsRotationController::IsActive() {
    const auto* value = Value();
    auto now = ShopOffersManager::ServerNow();
    if (!value || !now || !value->startDate) return false;
    // The start date itself opens at the update time: with 11 hours, a season dated the 10th
    // begins on the 10th at 11:00. Without server time it counts as inactive.
    return now->Ticks() >= value->startDate->Add(UpdateTime()).Ticks();
}

Engine::TimeSpan OfferSlotsRotationController::SlotDuration(int32_t slot) {
    const auto* value = Value();
    if (!value) return {};
    auto it = value->slotsUpdateDays.find(slot);
    if (it == value->slotsUpdateDays.end()) {
        Core::FeatureLogger("Shop offers").LogError(
            "Missed calendary offers update days config for slot " + std::to_string(slot));
        return {};
    }
    // Widened before multiplying, as 86400 times a large day count would overflow 32 bits. 7 days
    // give 604800 seconds.
    return Engine::TimeSpan::FromSeconds(static_cast<int64_t>(it->second) * 86400);
}

bool OfferSlotsRotationController::ReplaceAfterPurchase(const RecordPtr& record) {
    const auto* value = Value();
    // True for slots outside the common rotation, the ones ChooseOffer can fill only from the
    // context queue.
    return value && record && value->commonOffersRotation.find(record->slotIndex) == value->commonOffersRotation.end();
}

int32_t OfferSlotsRotationController::PriorityOf(const std::string& contextId) const {
    const auto* value = Value();
    if (!value) return 0;
    auto it = value->cohortsOffers.find(contextId);
    if (it == value->cohortsOffers.end()) return 0;
    // Takes the first listed cohort whose offer is defined, not the player's own cohort; an
    // unknown id or offer ranks as 0.
    for (const auto& [cohort, name] : it->second) {
        if (auto d = value->offers.find(name); d != value->offers.end()) return d->second.priority;
    }
    return 0;
}

void OfferSlotsRotationController::ChooseOffer(const RecordPtr& record) {
    const auto* value = Value();
    auto now = ShopOffersManager::ServerNow();
    if (!value || !record || !now) return;
    const int32_t slot = record->slotIndex;
    const bool rotationSlot = value->commonOffersRotation.find(slot) != value->commonOffersRotation.end();
    const int32_t cohort = static_cast<int32_t>(CohortCalculator::Cohort());

    if (auto* progress = ProgressSlotRegistry::GetAs<OfferSlotsSlot>(ProgressSlotId::OfferSlots)) {
        auto queues = progress->OfferIdsByIndex();
        if (auto q = queues.find(slot); q != queues.end()) {
            auto& queue = q.value();
            bool removed = false;
            while (!queue.empty()) {
                const std::string id = queue.front();
                auto offers = value->cohortsOffers.find(id);
                if (offers != value->cohortsOffers.end()) {
                    if (auto byCohort = offers->second.find(cohort); byCohort != offers->second.end()) {
                        SetOffer(record, byCohort->second, *now);
                    }
                    // Cohort -1 is the fallback for everyone, used when the player's cohort has no
                    // entry or its offer left the record invalid.
                    if (!record->IsValid()) {
                        if (auto common = offers->second.find(-1); common != offers->second.end()) {
                            SetOffer(record, common->second, *now);
                        }
                    }
                }
                // The id is removed whether or not it gave an offer, so an unusable one cannot
                // block those behind it.
                queue.erase(queue.begin());
                removed = true;
                if (record->IsValid()) break;
            }
            // One save covers all the ids removed above, and an already empty queue causes none.
            if (removed) ProgressOperations::SetCalendaryContextOffersQueue(queues);
        }
    }
    if (record->IsValid()) return;
    if (rotationSlot) {
        if (auto byCohort = value->cohortOffersRotation.find(cohort); byCohort != value->cohortOffersRotation.end()) {
            if (auto dates = byCohort->second.find(slot); dates != byCohort->second.end()) ApplyDateMap(record, dates->second);
        }
        // The cohort's dates go first and the common ones fill the gap. at() cannot throw here,
        // since rotationSlot has confirmed the key.
        if (!record->IsValid()) ApplyDateMap(record, value->commonOffersRotation.at(slot));
    } else {
        // Empty and never expiring until a context offer is queued for it.
        record->startTime = Engine::DateTime();
    }
}

void OfferSlotsRotationController::ApplyDateMap(const RecordPtr& record, const OffersConfig::DateMap& dates) {
    auto now = ShopOffersManager::ServerNow();
    if (!now) return;
    // Drops the old offer so that it does not survive when no date matches below.
    record->offer.reset();
    const int32_t days = record->duration.Days();
    const Engine::TimeSpan update = UpdateTime();
    // Makes start plus duration end at tomorrow's update time: with 3 days and 11 hours on the
    // 10th, it starts on the 8th at 11:00 and ends on the 11th at 11:00.
    record->startTime = now->Date().AddDays(1 - days).Add(update);

    std::vector<std::pair<Engine::DateTime, std::string>> pairs;
    for (const auto& [text, name] : dates) {
        // Entries whose date does not parse are skipped silently.
        if (auto date = Engine::DateTime::ParseExact(text, "dd.MM.yyyy", now->Kind())) pairs.emplace_back(*date, name);
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first.Ticks() < b.first.Ticks(); });
    Engine::DateTime offerDate = now->Date();
    // Before the update time the previous shop day still runs: at 09:00 on the 10th, with an
    // update at 11:00, the 9th is looked up.
    if (now->TimeOfDay().Ticks() < update.Ticks()) offerDate = offerDate.AddDays(-1);
    int64_t found = -1;
    for (size_t i = 0; i < pairs.size(); ++i) {
        // No break, so among entries with the same date the last one wins; the stable sort keeps
        // them in their configured order.
        if (pairs[i].first.Ticks() == offerDate.Ticks()) found = static_cast<int64_t>(i);
    }
    if (found < 0) return;
    // Walks back from today's entry over at most as many entries as the slot lasts days, and empty
    // names use up steps too. With 3 days and found at 5 it tries 5, 4 and 3. The offer starts on
    // its own entry's date, so one found further back has already used part of its time.
    for (int64_t i = found, walked = 0; i >= 0 && walked < days; --i, ++walked) {
        if (pairs[static_cast<size_t>(i)].second.empty()) continue;
        SetOffer(record, pairs[static_cast<size_t>(i)].second, pairs[static_cast<size_t>(i)].first.Add(update));
        return;
    }
}

}  // namespace Quillory
