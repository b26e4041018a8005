#include "bootstrap/ChestsWiring.h"

#include "core/scene/Loader.h"
#include "economy/chests/ChestsManager.h"
#include "economy/chests/LobbyPopupsSequencer.h"
#include "lobby/LobbyLinks.h"

namespace Bootstrap {

void WireChests() {
    auto& links = Quillory::Lobby::LobbyLinks::Current();
    links.isChestAvailable = [](int32_t chestId) { return Quillory::ChestsManager::IsChestAvailable(chestId); };
    links.addChestsChanged = [](Quillory::Lobby::LobbyLinks::Handler h) {
        return Quillory::ChestsManager::OnChestsChanged(std::move(h));
    };
    links.removeChestsChanged = [](uint64_t token) { Quillory::ChestsManager::RemoveChestsChangedHandler(token); };
    // The pending chests, a level-up and the distribute-cards window take the lobby in turn.
    Core::Loader::AddBootStep(4, "LobbyPopups", &Quillory::LobbyPopupsSequencer::Prepare);
}

}  // namespace Bootstrap
