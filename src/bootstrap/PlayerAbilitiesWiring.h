#pragma once

namespace Bootstrap {

// Gives every assembled player (owner, copies, bots) its abilities controller and links the
// controller to the entity, the network controller, the animation controller and the ammunition.
void WirePlayerAbilities();

}  // namespace Bootstrap
