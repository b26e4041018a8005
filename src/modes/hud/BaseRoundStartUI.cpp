/*
 * Registers the round-start screen component by name, with the fields BindFields lists.
 */
#include "modes/hud/BaseRoundStartUI.h"

namespace Quillory::Hud {

void BaseRoundStartUI::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<BaseRoundStartUI>("BaseRoundStartUI");
    BindFields(b);
}

}  // namespace Quillory::Hud
