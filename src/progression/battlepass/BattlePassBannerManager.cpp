/*
 * Shows the battle pass banners in the lobby and keeps one instance per template path.
 * CheckBanners() runs again each frame while a lobby exists and picks at most one banner from the
 * season's state; the purchase banner is shown on request instead. Both get their instance from
 * GetOrCreateBanner(), which hooks the hidden and destroyed handlers. These raise the closed
 * events and drop destroyed banners from the cache.
 */
#include "progression/battlepass/BattlePassBannerManager.h"

#include "core/singletons/CoroutineRunner.h"
#include "lobby/LobbyController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

BattlePassBannerManager::Statics& BattlePassBannerManager::S() {
    return Engine::World::Current().Statics<BattlePassBannerManager>();
}

// Null both for a path with no entry and for an entry whose banner no longer exists.
BaseBanner* BattlePassBannerManager::Cachedbanner(const std::string& path) {
    auto& cache = S().cache;
    auto it = cache.find(path);
    return it == cache.end() ? nullptr : it->second.banner.Get();
}

BaseBanner* BattlePassBannerManager::GetOrCreateBanner(const std::string& path) {
    auto& cache = S().cache;
    if (auto it = cache.find(path); it != cache.end()) {
        if (auto* banner = it->second.banner.Get()) return banner;
        // The entry outlived its banner, so it is dropped and a new instance is made below.
        cache.erase(it);
    }
    auto* lobby = Lobby::LobbyController::Instance();
    auto& resources = Engine::Resources::Current();
    auto templ = resources.LoadTemplate(path);
    if (!templ) {
        Engine::Debug::LogError(Engine::Format("[BattlePass] ---- not found prefab on path: {0}", path));
        return nullptr;
    }
    Engine::GameObject* go = resources.Instantiate(*templ, lobby ? lobby->gameObject()->transform() : nullptr);
    auto* banner = go ? go->GetComponent<BaseBanner>() : nullptr;
    if (!banner) {
        Engine::Debug::LogError(Engine::Format("[BattlePass] ---- not found prefab on path: {0}", path));
        return nullptr;
    }
    go->SetActive(true);
    // The handler tokens are stored with the banner so that OnBannerDestroyed() can remove exactly
    // these two handlers.
    Cached entry;
    entry.banner = banner;
    entry.hidden = banner->AddHiddenHandler([](BaseBanner* b) { OnBannerHidden(b); }).Detach();
    entry.destroyed = banner->AddDestroyedHandler([](BaseBanner* b) { OnBannerDestroyed(b); }).Detach();
    cache[path] = entry;
    return banner;
}

void BattlePassBannerManager::OnBannerDestroyed(BaseBanner* banner) {
    auto& cache = S().cache;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        // The handler receives only the banner, so its path has to be found by comparing pointers.
        // The loop must end after the erase, which invalidates the iterator.
        if (it->second.banner.Get() != banner) continue;
        banner->RemoveHiddenHandler(it->second.hidden);
        banner->RemoveDestroyedHandler(it->second.destroyed);
        cache.erase(it);
        return;
    }
}

void BattlePassBannerManager::OnBannerHidden(BaseBanner* banner) {
    // The null check is needed: Cachedbanner() gives null for a banner not yet created, and a null
    // argument would match it.
    if (banner && banner == Cachedbanner(kPurchasePath)) S().PurchaseBannerClosed.Raise();
    if (banner && banner == Cachedbanner(kEndSeasonPath)) S().EndSeasonBannerClosed.Raise();
}

void BattlePassBannerManager::CheckBanners() {
    auto& s = S();
    // Cancels the check already scheduled, so extra calls within a frame still leave a single one
    // for the next.
    Core::CoroutineRunner::StopAndClear(s.check);
    if (!Lobby::LobbyController::Instance()) return;
    // Scheduled before the season checks, so polling goes on while there is no manager or season
    // yet. It ends when the lobby is gone.
    s.check = Core::CoroutineRunner::RunNextFrame([] {
        // The handle is cleared first; otherwise CheckBanners() would try to stop the very routine
        // it is running in.
        S().check = {};
        CheckBanners();
    });
    auto* manager = BattlePassManager::Instance();
    if (!manager || !manager->Season()) return;
    // The first match wins: a season that can start hides the end-of-season case, which in turn
    // comes before a pending finish.
    const char* path = nullptr;
    if (manager->CanStartSeason()) {
        path = kStartSeasonPath;
    } else if (manager->IsSeasonOver()) {
        path = kEndSeasonPath;
    } else if (manager->IsFinishPending()) {
        path = kNotIssuedPath;
    }
    if (!path) return;
    if (auto* banner = GetOrCreateBanner(path)) banner->Show();
}

void BattlePassBannerManager::ShowPurchaseBanner() {
    if (auto* banner = GetOrCreateBanner(kPurchasePath)) banner->Show();
}

}  // namespace Quillory
