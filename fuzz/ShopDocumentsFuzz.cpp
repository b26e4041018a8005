// The shop's documents: the remote configuration rows of the shop through their typed readers, as
// RemoteConfig<T> reads them (a value or nothing, never an exception; a value read, written and
// read again writes the same text), what the shop derives from them (the update time, the payer
// cohorts, the fast-offer rotation), and the shop's stored texts: the banners' last showings and
// the purchase history in the utility slot, which read as a list or as nothing.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "economy/shop/CohortCalculator.h"
#include "economy/shop/CommonOffersConfig.h"
#include "economy/shop/OffersConfig.h"
#include "economy/shop/OffersLobbySlotsConfig.h"
#include "economy/shop/OffersRotationConfig.h"
#include "economy/shop/ProductsConfig.h"
#include "economy/shop/PurchaseHistory.h"
#include "economy/shop/ResourcesOffersConfig.h"
#include "economy/shop/ShopDailyConfig.h"
#include "economy/shopui/BannerSaveData.h"
#include "economy/shop/OffersBannersConfig.h"
#include "net/storage/JsonSerializationProvider.h"
#include "net/storage/Storager.h"
#include "progress/slots/UtilityKey.h"
#include "progress/slots/UtilityValues.h"
#include "progress/slots/UtilityDictionarySlot.h"
#include "ui/styles/UIStyleTable.h"
#include "platform/engine/JsonText.h"

using namespace Quillory;

namespace {

constexpr std::array<uint8_t, 32> kMasterKey = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9,
                                                9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

template <class T>
std::optional<T> Read(const std::string& text) {
    JsonSerializationProvider<T> provider;
    auto value = provider.Deserialize(text);
    if (!value) return value;
    const std::string written = provider.Serialize(*value);
    FUZZ_CHECK(!written.empty());
    auto again = provider.Deserialize(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(provider.Serialize(*again) == written);
    return value;
}

void Common(const std::string& text) {
    auto common = Read<CommonOffersConfig>(text);
    if (!common) return;
    const Engine::TimeSpan update = common->UpdateTime();
    FUZZ_CHECK(update.Ticks() >= 0 && update.TotalSeconds() < 24 * 3600);
    for (int64_t amount : {int64_t(-1), int64_t(0), int64_t(5), int64_t(15), int64_t(1) << 40}) {
        (void)CohortCalculator::CohortOf(amount, &common->CohortRanges());
    }
    (void)CohortCalculator::Calculate({{0, 5}, {100, 20}, {CohortCalculator::kPeriodSeconds * 3, 1}}, &common->CohortRanges());
}

void Rotation(const std::string& text) {
    auto rotation = Read<OffersRotationConfig>(text);
    if (!rotation) return;
    for (const auto& [cohort, entries] : rotation->offersRotation) {
        for (const auto& [hours, name] : entries) (void)name;
    }
}

void StoredTexts(const std::string& text) {
    const auto banners = BannerSaveData::FromText(text);
    const std::string written = BannerSaveData::ToText(banners);
    const auto again = BannerSaveData::FromText(written);
    FUZZ_CHECK(again.size() == banners.size());
    FUZZ_CHECK(BannerSaveData::ToText(again) == written);

    // The purchase history as the utility slot holds it: its text, or the document itself.
    const std::string key = std::to_string(static_cast<int32_t>(UtilityKey::PurchaseHistory));
    const Engine::Json doc = Engine::JsonText::Parse(text, nullptr, false);
    for (const Engine::Json& held : {Engine::Json(text), doc.is_discarded() ? Engine::Json(nullptr) : doc}) {
        try {
            UtilityValues::Dictionary().Apply(Engine::Json{{key, held}});
        } catch (const std::exception&) {
            continue;  // the slot's own refusal of its data
        }
        const auto entries = PurchaseHistory::Entries();
        const auto last = PurchaseHistory::TryGetLastPurchaseTime();
        FUZZ_CHECK(last.has_value() == !entries.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietWorld world;
    Storager::TryInitialize(kMasterKey);
    const std::string text(Fuzz::Text(data, size));
    Common(text);
    (void)Read<OffersConfig>(text);
    Rotation(text);
    (void)Read<ShopDailyConfig>(text);
    (void)Read<ResourcesOffersConfig>(text);
    (void)Read<ProductsConfig>(text);
    (void)Read<OffersLobbySlotsConfig>(text);
    (void)Read<OffersBannersConfig>(text);
    (void)Read<UIStyleSystem::UIStyleTable>(text);
    StoredTexts(text);
    return 0;
}
