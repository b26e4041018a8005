#pragma once

namespace Engine {

// Fills each named member that is still unset (an empty function, a null pointer) from the
// world's defaults, so hooks set on an object before it wakes are kept.
template <class L, class... M>
void TakeUnset(L& mine, const L& defaults, M L::*... members) {
    ((mine.*members ? void() : void(mine.*members = defaults.*members)), ...);
}

}  // namespace Engine
