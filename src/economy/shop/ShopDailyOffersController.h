#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tools/SeededRandom.h"
#include "economy/shop/BaseOffersController.h"
#include "economy/shop/ShopDailyConfig.h"
#include "net/config/RemoteConfig.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/items/ShopOfferRecord.h"
#include "progress/slots/ProgressIntValue.h"
#include "platform/engine/Connection.h"

namespace Quillory {

// The daily part of the shop: a gift, up to two weighted daily offers and character-card offers,
// regenerated once a day at the common update time and restored from the offer-slots slot.
class ShopDailyOffersController : public BaseOffersController {
public:
    using RecordPtr = std::shared_ptr<ShopOfferRecord>;
    using Records = std::vector<RecordPtr>;
    using OfferPtr = std::shared_ptr<ShopOffer>;

    static constexpr const char* kGiftTag = "DailyGift";
    static constexpr const char* kGiftsKey = "ShopDailyOffers.Gifts";
    static constexpr const char* kOffersKey = "ShopDailyOffers.Offers";
    static constexpr const char* kCardsKey = "ShopDailyOffers.CatCards";
    static constexpr int32_t kUnlockCat = 5002;
    static constexpr int32_t kCardItem = 2004;

    struct Statics {
        Engine::Event<> OffersUpdated;
    };
    static Engine::Event<>& OffersUpdated();

    ShopDailyOffersController();
    ~ShopDailyOffersController() override;

    void Init();
    bool IsUnlocked() const;
    // The last regeneration moment; the next one falls a day later. None before the first.
    static std::optional<Engine::DateTime> NextUpdateTime();
    bool IsLoaded() const { return loaded_; }

    const Records& All() const { return all_; }
    const Records& Gifts() const { return gifts_; }
    const Records& DailyOffers() const { return offers_; }
    const Records& Cards() const { return cards_; }

    void Load();
    void Regenerate();
    // One pass of the daily routine.
    void CheckDaily();
    void TryUnlock();
    void OnOfferPurchased(const OfferPtr& offer);
    void OnOfferInvalidated(const OfferPtr& offer);

    Records GenerateGifts();
    Records GenerateOffers(const Records& gifts);
    Records GenerateCards(const Records& gifts);
    // The last places of the cards after k daily offers.
    Records ShownCards(const Records& cards, size_t dailyOffers) const;
    // "{class} {loaded|updated} offers: [..] .."
    std::string Describe(const std::string& word) const;

private:
    struct Candidates {
        std::vector<DailyOfferEntry> entries;
        int32_t total = 0;
    };
    const ShopDailyConfig* Config() const { return config_ ? config_->Value() : nullptr; }
    Candidates Collect(const tsl::ordered_map<std::string, DailyOfferEntry>& map, bool excludeNone) const;
    OfferPtr Build(const std::string& name) const;
    // The records saved under the key; those rebuilt from the configuration also go to `rebuilt`.
    Records Restore(const std::string& key, bool restoring, Records* rebuilt = nullptr) const;
    void SetCardPrice(const RecordPtr& record) const;
    void SubscribeUnlock();
    void UnsubscribeUnlock();
    void RegisterAll();
    void UnregisterAll();
    ProgressIntValue& TakenGifts();
    static Engine::Routine DailyRoutine(ShopDailyOffersController* self, std::shared_ptr<bool> alive);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Engine::Connection> connections_;  // handlers on the shop's events, gone with this
    std::unique_ptr<RemoteConfig<ShopDailyConfig>> config_;
    std::unique_ptr<ProgressIntValue> takenGifts_;
    Core::SeededRandom random_;
    Records all_, gifts_, offers_, cards_;
    Engine::RoutineHandle routine_;
    Engine::Connection itemChanged_, statisticsChanged_;
    bool unlockSubscribed_ = false, initialized_ = false, loaded_ = false;
};

}  // namespace Quillory
