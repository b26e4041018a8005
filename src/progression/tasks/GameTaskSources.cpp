#include "progression/tasks/GameTaskSources.h"

#include "platform/engine/World.h"

namespace Quillory {

GameTaskSources& GameTaskSources::Current() {
    auto& s = Engine::World::Current().Statics<GameTaskSources>();
    if (!s.current) s.current = std::make_unique<GameTaskSources>();
    return *s.current;
}

void GameTaskSources::Set(std::unique_ptr<GameTaskSources> sources) {
    Engine::World::Current().Statics<GameTaskSources>().current = std::move(sources);
}

}  // namespace Quillory
