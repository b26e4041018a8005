#include "lobby/LobbyController.h"

#include "platform/engine/World.h"

namespace Lobby {

void LobbyController::ShowConfirmation(std::string title, std::string text, std::string confirmText,
                                       std::function<void()> action, bool showCancel) {
    auto& s = Engine::World::Current().Statics<LobbyController>();
    s.shown = Confirmation{std::move(title), std::move(text), std::move(confirmText), std::move(action),
                           showCancel};
    ++s.shownCount;
}

const std::optional<LobbyController::Confirmation>& LobbyController::ShownConfirmation() {
    return Engine::World::Current().Statics<LobbyController>().shown;
}

int32_t LobbyController::ShownCount() {
    return Engine::World::Current().Statics<LobbyController>().shownCount;
}

}  // namespace Lobby
