#include "bootstrap/BalanceWiring.h"

#include <memory>

#include "net/config/RemoteConfigs.h"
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

struct BalanceHolder {
    RemoteBalanceConfigs configs;
};

}  // namespace

void WireBalance() {
    Quillory::ItemEnvironment::Current().balance = &Engine::World::Current().Get<BalanceHolder>().configs;
}

}  // namespace Bootstrap
