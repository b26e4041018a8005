#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Engine {
class ComponentRegistry;
}

namespace Realtime {
struct RealtimePlayer;
}

namespace Quillory::Match {

// One row of the in-match player table, filled from a room player's published properties.
class PlayerTableItem : public Engine::Behaviour {
public:
    Engine::Ref<Gui::Sprite> CharacterIcon;
    Engine::Ref<Gui::Label> playerName;
    Engine::Ref<Gui::Label> brTeam;
    // The characters information storage: a character id's icon sprite.
    std::function<std::string(const std::string& characterId)> iconOf;

    static void Register(Engine::ComponentRegistry& registry);

    // Leaves the row as it is for a player that has not published a character yet.
    void Fill(const Realtime::RealtimePlayer& player);
};

}  // namespace Quillory::Match
