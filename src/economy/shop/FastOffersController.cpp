/*
 * Runs one offer slot that steps through a list of offers with their hours. The step is an index
 * in the player prefs: SyncSeason resets it when the start date changes, ChooseOffer and
 * SlotDuration look up its entry, and an expired slot moves it on. Without a config value or
 * server time, no offer is chosen and the slot is not active.
 */
#include "economy/shop/FastOffersController.h"

#include "economy/shop/CohortCalculator.h"
#include "economy/shop/ShopOffersManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

namespace {

constexpr int32_t kCommon = static_cast<int32_t>(OfferCohort::Common);

}  // namespace

int32_t FastOffersController::CurrentIndex() { return Engine::PlayerPrefs::Current().GetInt(kCurrentIndexKey, 0); }

void FastOffersController::SetCurrentIndex(int32_t index) {
    Engine::PlayerPrefs::Current().SetInt(kCurrentIndexKey, index);
}

void FastOffersController::CreateConfig() {
    config_ = std::make_unique<RemoteConfig<OffersRotationConfig>>(ConfigId::ShopFastOffers, false);
    config_->AddChanged([this] { OnConfigChanged(); });
}

void FastOffersController::SyncSeason() {
    const auto* value = Value();
    if (!value) return;
    // This text is stored and compared as a whole, so another format would look like a new season
    // and reset the index. A missing start date gives an empty text, which resets it on each call.
    const std::string start = value->startDate ? value->startDate->ToString("MM/dd/yyyy HH:mm:ss") : std::string();
    auto& prefs = Engine::PlayerPrefs::Current();
    const std::string last = prefs.GetString(kLastStartDateKey, "");
    if (last.empty() || last != start) {
        prefs.SetString(kLastStartDateKey, start);
        SetCurrentIndex(0);
    }
}

bool FastOffersController::IsActive() {
    const auto* value = Value();
    auto now = ShopOffersManager::ServerNow();
    if (!value || !now || !value->startDate || !value->endDate) return false;
    // Only the day counts for the present moment: with an end date at midnight of the 7th, the
    // whole 7th is still active.
    const auto date = now->Date().Ticks();
    return date >= value->startDate->Ticks() && date <= value->endDate->Ticks();
}

Engine::TimeSpan FastOffersController::SlotDuration(int32_t) {
    const auto* value = Value();
    if (!value) return {};
    auto it = value->offersRotation.find(kCommon);
    const int32_t index = CurrentIndex();
    // A missing list or an index outside it gives a zero duration; an entry of 24 hours gives
    // 86400 seconds.
    if (it == value->offersRotation.end() || index < 0 || index >= static_cast<int32_t>(it->second.size())) return {};
    return Engine::TimeSpan::FromSeconds(static_cast<int64_t>(it->second[static_cast<size_t>(index)].first) * 3600);
}

void FastOffersController::ChooseOffer(const RecordPtr& record) {
    const auto* value = Value();
    auto now = ShopOffersManager::ServerNow();
    if (!value || !now) return;
    if (CurrentIndex() >= static_cast<int32_t>(value->offersRotation.size())) SetCurrentIndex(0);
    const int32_t index = CurrentIndex();
    auto put = [&](int32_t cohort) {
        auto it = value->offersRotation.find(cohort);
        if (it == value->offersRotation.end()) return false;
        if (index < 0 || index >= static_cast<int32_t>(it->second.size())) return true;
        SetOffer(record, it->second[static_cast<size_t>(index)].second, now->Date());
        return true;
    };
    put(static_cast<int32_t>(CohortCalculator::Cohort()));
    // The player's own cohort goes first. A cohort with no list, or a list too short for the
    // index, leaves the record untouched, and Common is tried if the record is still not valid.
    if (!record->IsValid()) put(kCommon);
}

}  // namespace Quillory
