#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The header's earnable tokens and the division tokens still to win (hidden behind a locker while
// the big lobby chest is locked).
class lobbyAvailableTokensView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr int32_t kBigLobbyChest = 4006;

    Engine::Ref<Gui::Label> divTokensLabel;
    Engine::Ref<Engine::GameObject> divTokensLocker;
    Engine::Ref<Gui::Label> tokensLabel;

    void Redraw();

    void Start() override;
    void OnDestroy() override;

private:
    uint64_t rewardsToken_ = 0;
    uint64_t tokensToken_ = 0;
    bool rewardsSubscribed_ = false;
    bool tokensSubscribed_ = false;
};

}  // namespace Quillory::Lobby
