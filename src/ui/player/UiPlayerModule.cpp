/*
 * Hands one registry to the two player windows so that each adds itself to it.
 */
#include "ui/player/UiPlayerModule.h"

#include "ui/player/DistributeCardsWindow.h"
#include "ui/player/PlayerLevelUpWindow.h"

namespace Quillory {

void UiPlayerModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PlayerLevelUpWindow::Register(registry);
    DistributeCardsWindow::Register(registry);
}

}  // namespace Quillory
