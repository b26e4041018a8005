#include "devtools/BotDevSettings.h"

#include "platform/engine/World.h"

namespace Quillory {

BotDevSettings::Statics& BotDevSettings::S() { return Engine::World::Current().Statics<BotDevSettings>(); }

std::vector<std::string> BotDevSettings::EnabledCharacters() {
    std::vector<std::string> out;
    for (const auto& c : S().characters) {
        if (c != kExcludedCharacter) out.push_back(c);
    }
    return out;
}

}  // namespace Quillory
