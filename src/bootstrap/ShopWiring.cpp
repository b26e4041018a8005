#include "bootstrap/ShopWiring.h"

#include <fstream>
#include <memory>

#include "core/scene/Loader.h"
#include "economy/shop/ShopOffersManager.h"
#include "economy/shopui/OfferBannersScheduler.h"
#include "economy/shopui/ShopUI.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLinks.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "net/config/RemoteConfigs.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "ui/windows/SpendCurrencyButton.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/services/StorePurchase.h"

namespace Bootstrap {

void ConfigureStorePurchase(const std::filesystem::path& settings) {
    std::error_code ec;
    if (!std::filesystem::exists(settings, ec)) return;
    std::ifstream in(settings);
    const Engine::Json doc = Engine::Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Debug::LogError("[Bootstrap] store settings are not a JSON object: " + settings.string());
        return;
    }
    auto& store = Services::StorePurchase::Current();
    auto flag = [&](const char* key, bool& out) {
        if (auto it = doc.find(key); it != doc.end() && it->is_boolean()) out = it->get<bool>();
    };
    flag("failLaunch", store.failLaunch);
    flag("refusePurchases", store.refusePurchases);
    flag("leavePending", store.leavePending);
    flag("failRestore", store.failRestore);
}

void RegisterShop() {
    auto& links = Quillory::ShopOffersManager::GetLinks();
    links.inMatch = [] { return Quillory::Match::GameController::Instance() != nullptr; };
    // Offers unlock at the ranked-match count of the meta-unlocking table's "Offers" entry; without
    // the table everything is open.
    links.offersUnlocked = [] {
        const auto* table = Quillory::RemoteConfigs::MetaUnlocking<Quillory::MetaUnlockingConfig>();
        if (!table) return true;
        using Stats = Quillory::Match::PlayerStatistics;
        return Stats::Get(Stats::RankedBattles) >= table->Get("Offers");
    };
    // The calendar and fast slots wait for the lobby.
    links.lobbyAwakened = [] { return Quillory::Lobby::LobbyController::IsLobbyAwake(); };
    links.startBannersScheduler = [] { Quillory::OfferBannersScheduler::Instance().Init(); };
    Quillory::Lobby::LobbyController::Awakened().Add([] { Quillory::ShopOffersManager::NotifyLobbyAwakened(); });
    // The currency buttons' way to the offers names what is on sale in the log too.
    auto& spend = Quillory::UI::SpendCurrencyButton::Shop();
    auto show = [](const char* group) {
        std::string names;
        for (const auto& offer : Quillory::ShopOffersManager::ResourceOffers(group)) names += " [" + offer->Id() + "]";
        Engine::Debug::Log(std::string("[Shop offers] offers of ") + group + ":" + names);
    };
    // A price the player cannot pay, or a header add button, opens the shop at that currency's offers.
    spend.openCoinOffers = [show] {
        show("coins");
        Quillory::ShopUI::ShowCoinsOffers();
    };
    spend.openGemOffers = [show] {
        show("gems");
        Quillory::ShopUI::ShowGemsOffers();
    };
    // The header's add buttons take the same way to the offers of their currency.
    Quillory::Lobby::LobbyLinks::Current().openShopAt = [](int32_t currency) {
        const auto& shop = Quillory::UI::SpendCurrencyButton::Shop();
        using Button = Quillory::UI::SpendCurrencyButton;
        const auto* open = currency == Button::kGems ? &shop.openGemOffers : currency == Button::kCoins ? &shop.openCoinOffers : nullptr;
        if (open && *open) (*open)();
    };
    Core::Loader::AddManagerInitializer("ShopOffers", [] {
        Quillory::ShopOffersManager::Init();
        auto unlocked = std::make_shared<bool>(Quillory::ShopOffersManager::OffersUnlocked());
        Quillory::Match::PlayerStatistics::Changed().Add([unlocked] {
            if (*unlocked || !Quillory::ShopOffersManager::OffersUnlocked()) return;
            *unlocked = true;
            Quillory::ShopOffersManager::NotifyOffersUnlocked();
        });
    });
}

}  // namespace Bootstrap
