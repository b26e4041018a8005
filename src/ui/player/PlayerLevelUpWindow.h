#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Grid.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class ItemView;

// The rewards of a level-up. Made from its template under the lobby on first show and reused.
// The level-up itself gives it the level reached and the rewards really obtained.
class PlayerLevelUpWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<PlayerLevelUpWindow> instance;
        Engine::Event<> closed;
    };
    static constexpr const char* kTemplatePath = "UI/PlayerLevelUpWindow";

    Engine::Ref<ItemView> rewardView;
    Engine::Ref<Gui::Grid> gridContent;
    // The engine copies no objects: each further reward view is made from this template.
    std::string rewardViewTemplate = "UI/PlayerLevelUpRewardView";

    static void Show(int32_t newLevel, std::vector<ItemParamsPtr> rewards);
    static bool IsShown();
    static PlayerLevelUpWindow* Instance();
    static Engine::Event<>::Token AddClosedHandler(Engine::Event<>::Fn fn);
    static void RemoveClosedHandler(Engine::Event<>::Token token);

    void CloseClick();
    bool InvokeClick(std::string_view method) override;
    // The reward views made so far, shown or not.
    const std::vector<Engine::Ref<ItemView>>& RewardViews() const { return views_; }

private:
    static Statics& S();
    void ShowRewards(int32_t newLevel, std::vector<ItemParamsPtr> rewards);

    std::vector<Engine::Ref<ItemView>> views_;
};

}  // namespace Quillory
