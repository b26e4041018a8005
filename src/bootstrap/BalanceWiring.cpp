#include "bootstrap/BalanceWiring.h"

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

namespace Bootstrap {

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

}  // namespace Bootstrap
