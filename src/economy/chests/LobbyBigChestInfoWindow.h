#pragma once
#include <cstdint>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The big lobby chest's information window: the division tokens still to be had from characters
// and from mode slots.
class LobbyBigChestInfoWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> tokensAmountLabel;
    Engine::Ref<Gui::ProgressBar> tokensCatsProgressbar;
    Engine::Ref<Gui::Label> tokensCatsLabel;
    Engine::Ref<Gui::ProgressBar> tokensModesProgressbar;
    Engine::Ref<Gui::Label> tokensModesLabel;

    void Redraw();
    void CloseClick();
    bool InvokeClick(std::string_view method) override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    uint64_t rewardsToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory
