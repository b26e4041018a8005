#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The battle button: starts matchmaking, and marks the chosen mode slot that still pays division
// tokens.
class ToBattleButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kGameSlotsProvider = "provider.gameslots";

    Engine::Ref<Engine::GameObject> divTokensObj;

    void Refresh();
    void OnClick();
    // Whether a click reached the matchmaking (false while it does not exist).
    static bool CanStartMatchmaking();
    bool InvokeClick(std::string_view method) override;

    void Awake() override;
    void OnDestroy() override;

private:
    uint64_t chestsToken_ = 0;
    bool chestsSubscribed_ = false;
};

}  // namespace Quillory::Lobby
