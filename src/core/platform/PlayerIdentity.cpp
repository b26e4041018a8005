/*
 * Answers the player id through a callback in the world's statics, asking it afresh on each call.
 */
#include "core/platform/PlayerIdentity.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/World.h"

namespace Core {

std::string PlayerIdentity::PlayerId() {
    auto& src = Engine::World::Current().Statics<PlayerIdentity>().source;
    return src ? src() : std::string();
}

bool PlayerIdentity::TryGetPlayerId(std::string& id) {
    id = PlayerId();
    // White space alone counts as no id, though the caller still receives that text.
    return std::any_of(id.begin(), id.end(), [](unsigned char c) { return !std::isspace(c); });
}

void PlayerIdentity::SetSource(std::function<std::string()> source) {
    Engine::World::Current().Statics<PlayerIdentity>().source = std::move(source);
}

}  // namespace Core
