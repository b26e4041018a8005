#pragma once
#include <string>

#include <tsl/ordered_map.h>

#include "lobby/BaseBanner.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Quillory {

// The battle pass's four lobby banners: made on demand from their templates and cached, the
// season-start, season-over and not-issued-rewards banners chosen once a frame while the lobby
// exists, and the closing of the purchase and season-over banners reported.
class BattlePassBannerManager {
public:
    static constexpr const char* kStartSeasonPath = "UI/BattlePass/BP_SeasonStartUI";
    static constexpr const char* kEndSeasonPath = "UI/BattlePass/BP_BuyWhenSeasonOverUI";
    static constexpr const char* kNotIssuedPath = "UI/BattlePass/BP_NotIssuedRewardUi";
    static constexpr const char* kPurchasePath = "UI/BattlePass/BP_PurchaseUI";

    struct Cached {
        Engine::Ref<BaseBanner> banner;
        BaseBanner::BannerEvent::Token hidden = 0;
        BaseBanner::BannerEvent::Token destroyed = 0;
    };
    struct Statics {
        tsl::ordered_map<std::string, Cached> cache;
        Engine::RoutineHandle check;
        Engine::Event<> PurchaseBannerClosed;
        Engine::Event<> EndSeasonBannerClosed;
    };
    static Statics& S();

    static void CheckBanners();
    static void ShowPurchaseBanner();
    static bool CanOpenBattlePassWindow() { return false; }
    static BaseBanner* GetOrCreateBanner(const std::string& path);
    // The cached banner of the path, none when not made (or destroyed).
    static BaseBanner* Cachedbanner(const std::string& path);
    static Engine::Event<>& PurchaseBannerClosed() { return S().PurchaseBannerClosed; }
    static Engine::Event<>& EndSeasonBannerClosed() { return S().EndSeasonBannerClosed; }

private:
    static void OnBannerHidden(BaseBanner* banner);
    static void OnBannerDestroyed(BaseBanner* banner);
};

}  // namespace Quillory
