#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/shop/OffersBannersConfig.h"
#include "economy/shopui/BannerSaveData.h"
#include "economy/shopui/OfferBannerEntry.h"
#include "net/config/RemoteConfig.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Routine.h"
#include "progress/items/ShopOfferRecord.h"

namespace Quillory {

// When slot offers' banners open over the lobby: once per style delay, only while the lobby's
// main slide has been on top for a moment, never in a match; one banner per window change.
// Remembers the last show of each offer across restarts. One per world.
class OfferBannersScheduler {
public:
    using RecordPtr = std::shared_ptr<ShopOfferRecord>;
    static constexpr const char* kSaveKey = "OffersBanners.SaveData";
    static constexpr float kSettleSeconds = 0.5f;

    struct Statics {
        std::unique_ptr<OfferBannersScheduler> instance;
    };
    static OfferBannersScheduler& Instance();
    static OfferBannersScheduler* Existing();

    OfferBannersScheduler();
    ~OfferBannersScheduler() { *alive_ = false; }

    void Init();
    // Shows the record's banner at once, due or not (the lobby slot view's tap).
    void ShowNow(const RecordPtr& record);
    void UpdateRecord(const RecordPtr& record, const BannerSaveData* saved);
    void UpdateAll(const std::vector<RecordPtr>& records);
    void OnWindowChanged();
    // One pass of the routine.
    void Check();
    void Save();
    bool LobbyCanShowNow() const;
    bool TryShow(OfferBannerEntry& entry);
    void Show(OfferBannerEntry& entry);

    const std::vector<std::shared_ptr<OfferBannerEntry>>& Waiting() const { return waiting_; }
    const std::vector<BannerSaveData>& Saved() const { return saved_; }
    std::vector<std::shared_ptr<OfferBannerEntry>> Entries() const;
    // "banner_x open" per entry, for logs and the walk.
    std::string Describe() const;
    const OffersBannersConfig* Config() const { return config_ ? config_->Value() : nullptr; }

private:
    void Subscribe();
    void Unsubscribe();
    static Engine::Routine Routine(OfferBannersScheduler* self, std::shared_ptr<bool> alive);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<RemoteConfig<OffersBannersConfig>> config_;
    std::vector<std::pair<const ShopOfferRecord*, std::shared_ptr<OfferBannerEntry>>> entries_;
    std::vector<std::shared_ptr<OfferBannerEntry>> waiting_;
    std::vector<BannerSaveData> saved_;
    Engine::RoutineHandle routine_;
    Engine::Connection recordChanged_, offersChanged_;
    bool subscribed_ = false, initialized_ = false;
    float visibleSince_ = -1.0f;
};

}  // namespace Quillory
