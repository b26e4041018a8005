/*
 * Registers both player windows by passing the caller's registry to the Register method of each
 * class.
 */
#include "ui/player/UiPlayerComponents.h"

#include "ui/player/DistributeCardsWindow.h"
#include "ui/player/PlayerLevelUpWindow.h"

namespace Quillory {

void UiPlayerComponents::Register(Engine::ComponentRegistry& registry) {
    PlayerLevelUpWindow::Register(registry);
    DistributeCardsWindow::Register(registry);
}

}  // namespace Quillory
