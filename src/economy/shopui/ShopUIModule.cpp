#include "economy/shopui/ShopUIModule.h"

#include <fstream>
#include "core/scene/Loader.h"
#include "economy/shop/ShopOffersManager.h"
#include "economy/shopui/OfferBannersScheduler.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLinks.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "ui/windows/SpendCurrencyButton.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/services/StorePurchase.h"

#include <memory>
#include "economy/shopui/CurrencyOfferIconsStorage.h"
#include "net/config/RemoteConfigs.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/IItemAssets.h"
#include "progress/catalog/ItemParams.h"
#include "platform/engine/World.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/config/IBalanceConfigs.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/items/ItemEnvironment.h"

#include "economy/shopui/BigOfferView.h"
#include "economy/shopui/DailyOffersTimer.h"
#include "economy/shopui/OfferBannerWindow.h"
#include "economy/shopui/OfferLobbySlotView.h"
#include "economy/shopui/OfferLobbySlotsViewsController.h"
#include "economy/shopui/OfferProductPointView.h"
#include "economy/shopui/OfferTimer.h"
#include "economy/shopui/OfferView.h"
#include "economy/shopui/ShopBigOfferView.h"
#include "economy/shopui/ShopSmallOfferView.h"
#include "economy/shopui/ShopUI.h"

namespace Quillory {

void ShopUIModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    ShopUI::Register(registry);
    OfferView::Register(registry);
    BigOfferView::Register(registry);
    ShopBigOfferView::Register(registry);
    ShopSmallOfferView::Register(registry);
    OfferProductPointView::Register(registry);
    OfferTimer::Register(registry);
    DailyOffersTimer::Register(registry);
    OfferLobbySlotView::Register(registry);
    OfferBannerWindow::Register(registry);
    OfferLobbySlotsViewsController::Register(registry);
}

namespace {

namespace {

// The documents as the remote configuration holds them; none before they are read (the item
// environment then answers with the records' defaults).
class RemoteBalanceConfigs : public Quillory::IBalanceConfigs {
  public:
    template <class T>
    static std::shared_ptr<const T> View(const T* doc) {
        return doc ? std::shared_ptr<const T>(std::shared_ptr<const T>(), doc) : nullptr;  // not owned
    }
    std::shared_ptr<const Quillory::CharactersLevelingConfig> CharactersLeveling() override {
        return View(Quillory::RemoteConfigs::CharactersLeveling<Quillory::CharactersLevelingConfig>());
    }
    std::shared_ptr<const Quillory::CharactersRanksConfig> CharactersRanks() override {
        return View(Quillory::RemoteConfigs::CharactersRanks<Quillory::CharactersRanksConfig>());
    }
    std::shared_ptr<const Quillory::CharactersInfoConfig> CharactersInfo() override {
        return View(Quillory::RemoteConfigs::CharactersInfo<Quillory::CharactersInfoConfig>());
    }
    std::shared_ptr<const Quillory::PlayerLevelingBalance> PlayerLeveling() override {
        return View(Quillory::RemoteConfigs::PlayerLeveling<Quillory::PlayerLevelingBalance>());
    }
};

// Item names and rarities in the player's language; the shop's pictures of currency offers. The
// client draws nothing, so every texture counts as present.
class LocalisedItemAssets : public Quillory::IItemAssets {
  public:
    std::string Localize(const std::string& key) override {
        return key.empty() ? key : Localisation::Localization::Get(key);
    }
    bool HasTexture(const std::string&) override { return true; }
    std::optional<std::string> OfferIcon(const Quillory::ItemParams& params) override {
        return Quillory::CurrencyOfferIconsStorage::Current().Icon(params.Clone());
    }
};

struct BalanceHolder {
    RemoteBalanceConfigs configs;
    LocalisedItemAssets assets;
};

}  // namespace

void WireBalance() {
    auto& holder = Engine::World::Current().Get<BalanceHolder>();
    Quillory::ItemEnvironment::Current().balance = &holder.configs;
    Quillory::ItemEnvironment::Current().assets = &holder.assets;
}

}  // namespace

namespace {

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
    Quillory::Lobby::LobbyController::Awakened().Add([] { Quillory::ShopOffersManager::NotifyLobbyAwakened(); }).Detach();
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
        }).Detach();
    });
}

}  // namespace

void ShopUIModule::Wire(Engine::World&) {
    WireBalance();
    RegisterShop();
}

}  // namespace Quillory
