/*
 * Keeps one entry per offer record that has a lobby banner and decides when each banner opens.
 * Init() reads the saved show times, starts a routine that runs Check() every second, and
 * subscribes to offer changes while there is a config. UpdateRecord() adds or drops entries as
 * records change. TryShow() opens a due banner if the lobby is in front, or else queues it in
 * waiting_, which OnWindowChanged() works through. Show() stamps the time, and Save() stores the
 * times of the entries held at that moment. Handlers and the routine share alive_, which the
 * destructor sets to false.
 */
#include "economy/shopui/OfferBannersScheduler.h"

#include <algorithm>

#include "core/logging/FeatureLogger.h"
#include "core/singletons/CoroutineRunner.h"
#include "economy/shop/OffersController.h"
#include "economy/shop/ShopOffersManager.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyMainSlideController.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "ui/WindowsManager.h"
#include "ui/WindowsStack.h"
#include "ui/windows/OfferBannerFactory.h"

namespace Quillory {

namespace {
Core::FeatureLogger Logger() { return Core::FeatureLogger("Shop offers"); }
}  // namespace

OfferBannersScheduler& OfferBannersScheduler::Instance() {
    auto& s = Engine::World::Current().Statics<OfferBannersScheduler>();
    if (!s.instance) s.instance = std::make_unique<OfferBannersScheduler>();
    return *s.instance;
}

// Null until Instance() has been called, so a caller can ask without creating a scheduler.
OfferBannersScheduler* OfferBannersScheduler::Existing() {
    return Engine::World::Current().Statics<OfferBannersScheduler>().instance.get();
}

OfferBannersScheduler::OfferBannersScheduler() = default;

void OfferBannersScheduler::Init() {
    if (initialized_) return;
    initialized_ = true;
    config_ = std::make_unique<RemoteConfig<OffersBannersConfig>>(ConfigId::ShopOffersBannersConfig, false);
    config_->AddChanged([this, alive = alive_] {
        if (!*alive) return;
        if (Config()) {
            Subscribe();
        } else {
            Unsubscribe();
        }
        UpdateAll(ShopOffersManager::AllSlotOffers());
    });
    // No connection is kept here. The handler owns a share of the flag, so it can still read it,
    // and do nothing, after the scheduler is destroyed.
    UI::WindowsStack::AddStackChangedHandler([this, alive = alive_](UI::WindowBase*) {
        if (*alive) OnWindowChanged();
    });
    std::string text;
    if (!PrefsStorage::Instance().TryGetString(kSaveKey, text)) text.clear();
    // Filled before Subscribe(), because UpdateAll() looks up earlier show times in saved_.
    saved_ = BannerSaveData::FromText(text);
    routine_ = Core::CoroutineRunner::Start(Routine(this, alive_));
    if (Config()) {
        Subscribe();
    } else {
        Logger().LogError("OffersBannersConfig is null!");
    }
}

void OfferBannersScheduler::Subscribe() {
    // Every config change with a value leads here, so the flag keeps the handlers from being added
    // twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& s = OffersController::S();
    recordChanged_ = s.AnyRecordChanged.Add([this, alive = alive_](const RecordPtr& record) {
        if (!*alive) return;
        UpdateRecord(record, nullptr);
        Save();
    });
    offersChanged_ = s.OffersChanged.Add([this, alive = alive_](const OffersController::Records& records) {
        if (*alive) UpdateAll(records);
    });
}

void OfferBannersScheduler::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    recordChanged_.Disconnect();
    offersChanged_.Disconnect();
}

void OfferBannersScheduler::UpdateAll(const std::vector<RecordPtr>& records) {
    if (!config_) return;
    for (const auto& record : records) {
        const BannerSaveData* match = nullptr;
        if (record && record->IsValid()) {
            // The entry of a record without a start time also holds a default DateTime, so the
            // saved start and this one can match.
            const Engine::DateTime start = record->startTime.value_or(Engine::DateTime{});
            for (const auto& s : saved_) {
                if (s.offerType == record->offer->Type() && s.offerID == record->offer->Id() && s.offerStartTime == start) {
                    match = &s;
                    break;
                }
            }
        }
        UpdateRecord(record, match);
    }
    Save();
}

void OfferBannersScheduler::UpdateRecord(const RecordPtr& record, const BannerSaveData* saved) {
    if (!record) return;
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == record.get(); });
    // The tests run in this order so that the offer is read only for a valid record.
    const bool wanted = record->IsValid() && !record->done && !record->offer->LobbyBannerId().empty();
    if (it == entries_.end()) {
        const auto* config = Config();
        if (!config || !wanted) return;
        const auto* style = config->Find(record->offer->LobbyBannerId());
        // A banner id unknown to the config gets a default style instead of being skipped.
        auto entry = std::make_shared<OfferBannerEntry>(record, saved, style ? *style : OfferBannerStyle{});
        // Must come before TryShow(): it and Show() search entries_ for the shared pointer that
        // they queue or hold weakly.
        entries_.emplace_back(record.get(), entry);
        TryShow(*entry);
        return;
    }
    // An entry that is still wanted stays untouched, with the style and last show time it has.
    if (wanted) return;
    // This copy keeps the entry alive through both erases and Hide(). Hide() raises Closed, whose
    // handler can then still lock the entry; its Save() leaves the entry out, as it is no longer
    // in entries_.
    auto entry = it->second;
    entries_.erase(it);
    std::erase(waiting_, entry);
    if (OfferBannerWindow* window = entry->window.Get(); window && window->IsOpen()) window->Hide();
}

bool OfferBannersScheduler::LobbyCanShowNow() const {
    auto* lobby = Lobby::LobbyController::Instance();
    auto* main = lobby ? lobby->MainSlideController() : nullptr;
    UI::WindowBase* window = main ? main->window.Get() : nullptr;
    if (!window || UI::WindowsManager::TopWindow() != window) return false;
    // visibleSince_ is negative while the lobby is not on top. If it is 10.0, the answer is false
    // at 10.5 and true at 10.6.
    return visibleSince_ > 0.0f && Engine::Time::unscaledTime() - visibleSince_ > kSettleSeconds;
}

bool OfferBannersScheduler::TryShow(OfferBannerEntry& entry) {
    const auto now = ShopOffersManager::ServerNow();
    // Without server time nothing can be judged due, so the entry is neither shown nor queued.
    if (!now || !entry.IsDue(*now)) return false;
    if (LobbyCanShowNow()) {
        Show(entry);
        return true;
    }
    // The routine gets here every second for a due entry that cannot be shown, so without this
    // test the entry would pile up in the queue.
    const bool queued = std::any_of(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w.get() == &entry; });
    if (!queued) {
        for (const auto& [key, e] : entries_) {
            if (e.get() == &entry) waiting_.push_back(e);
        }
    }
    return false;
}

void OfferBannersScheduler::Show(OfferBannerEntry& entry) {
    if (!entry.record) {
        Logger().LogError("Something wrong! Banner entry without a record");
        return;
    }
    if (!entry.window) {
        auto* lobby = Lobby::LobbyController::Instance();
        OfferBannerWindow* window =
            UI::OfferBannerFactory::CreateBanner<OfferBannerWindow>(lobby ? lobby->transform() : nullptr, entry.templateName);
        if (!window) {
            // Makes IsDue() false from now on, so the routine does not try to create the window
            // every second. ShowNow() does not ask IsDue() and can still try again.
            entry.failed = true;
            return;
        }
        entry.window = window;
        // The entry may be dropped while its window lives: the handler holds it weakly.
        std::weak_ptr<OfferBannerEntry> weak;
        for (const auto& [key, e] : entries_) {
            if (e.get() == &entry) weak = e;
        }
        // Added once, when the window is made, since later shows reuse it. Closing moves the last
        // show time: a banner opened at 12:00 and closed at 12:05 with a ten-minute delay is due
        // only after 12:15.
        window->Closed.Add([this, alive = alive_, weak] {
            auto e = weak.lock();
            if (!*alive || !e) return;
            if (const auto now = ShopOffersManager::ServerNow()) e->lastShowTime = *now;
            Save();
        }).Detach();
    }
    // Stamped on opening as well, so the delay already runs while the banner is open.
    if (const auto now = ShopOffersManager::ServerNow()) entry.lastShowTime = *now;
    entry.window->Show(&entry, entry.record);
}

void OfferBannersScheduler::ShowNow(const RecordPtr& record) {
    for (const auto& [key, entry] : entries_) {
        // Records are matched by address; one without an entry is ignored.
        if (key == record.get()) {
            Show(*entry);
            Save();
            return;
        }
    }
}

void OfferBannersScheduler::OnWindowChanged() {
    auto* lobby = Lobby::LobbyController::Instance();
    auto* main = lobby ? lobby->MainSlideController() : nullptr;
    UI::WindowBase* window = main ? main->window.Get() : nullptr;
    if (window && UI::WindowsManager::TopWindow() == window) {
        // Keeps the first moment on top, so further window changes with the lobby still in front
        // do not restart the settle time.
        if (visibleSince_ < 0.0f) visibleSince_ = Engine::Time::unscaledTime();
    } else {
        visibleSince_ = -1.0f;
    }
    // When the lobby has only just come to the front, the settle time has not passed and nothing
    // opens in this call; Check() tries again later.
    if (!LobbyCanShowNow()) return;
    const auto now = ShopOffersManager::ServerNow();
    if (!now) return;
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        // Entries that are not due stay queued for a later window change.
        if (!(*it)->IsDue(*now)) continue;
        // Copied first, because the erase invalidates the iterator and drops the queue's share of
        // the entry.
        auto entry = *it;
        waiting_.erase(it);
        Show(*entry);
        Save();
        return;  // one banner per window change
    }
}

// The coroutine's frame holds its own share of the flag, so the loop can test it after the
// scheduler is gone, before self is used again.
Engine::Routine OfferBannersScheduler::Routine(OfferBannersScheduler* self, std::shared_ptr<bool> alive) {
    co_await *Core::CoroutineRunner::GetWait(1.0f);
    while (*alive) {
        self->Check();
        co_await *Core::CoroutineRunner::GetWait(1.0f);
    }
}

void OfferBannersScheduler::Check() {
    if (ShopOffersManager::InMatch()) return;
    // Entries() returns a copy, so the loop and the entry in hand stay valid even if showing a
    // banner changes entries_.
    for (const auto& entry : Entries()) {
        if (TryShow(*entry)) Save();
    }
}

std::vector<std::shared_ptr<OfferBannerEntry>> OfferBannersScheduler::Entries() const {
    std::vector<std::shared_ptr<OfferBannerEntry>> list;
    for (const auto& [key, entry] : entries_) list.push_back(entry);
    return list;
}

void OfferBannersScheduler::Save() {
    std::vector<BannerSaveData> list;
    for (const auto& [key, entry] : entries_) list.push_back(entry->SaveData());
    PrefsStorage::Instance().SetString(kSaveKey, BannerSaveData::ToText(list));
}

std::string OfferBannersScheduler::Describe() const {
    std::string text;
    for (const auto& [key, entry] : entries_) {
        const auto* window = entry->window.Get();
        text += " [" + entry->bannerId + " " + entry->offerId + (window && window->IsOpen() ? " open" : "") +
                (entry->failed ? " failed" : "") + "]";
    }
    return text;
}

}  // namespace Quillory
