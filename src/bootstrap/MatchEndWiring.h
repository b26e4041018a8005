#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The end of a match: the post-match reward, the new-cat obtainer, the result screen and the
// players' public records, wired to the match, the lobby and the statistics.
void RegisterMatchEndComponents(Engine::ComponentRegistry& registry);
void WireMatchEnd();

}  // namespace Bootstrap
