#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "progress/catalog/ItemParams.h"
#include "progression/battlepass/BattlePassContentWrapGrid.h"
#include "progression/battlepass/BattlePassSeasonConfig.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The battle-pass window's level list and the special-reward box that previews the next big
// premium reward below what is in sight.
class BattlePassContentUi : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> _specialRewardContainer;
    Engine::Ref<Gui::Label> _specialLevelLabel;
    Engine::Ref<BattlePassContentWrapGrid> _wrapGrid;

    void Awake() override;
    void OnDestroy() override;

    void ShowLevels(const std::vector<BattlePassLevelEntry>* entries, const std::vector<int32_t>* specialLevels, bool scroll);
    void U_CenterOnNextBigReward();
    int32_t ShownSpecialLevel() const { return shownSpecial_; }
    const ItemParamsPtr& SpecialReward() const { return specialReward_; }
    const std::vector<BattlePassLevelEntry>& Displayed() const { return displayed_; }
    // The special box for the row nearest the lower edge being level `nearest`.
    void UpdateSpecial(int32_t nearest);

private:
    void OnVisibleLevelsChanged(const std::vector<int32_t>& levels);
    void RenderSpecialLabel();

    std::vector<BattlePassLevelEntry> displayed_;
    std::vector<int32_t> specialLevels_;
    int32_t shownSpecial_ = -1;
    ItemParamsPtr specialReward_;
    Engine::Event<const std::vector<int32_t>&>::Token visibleToken_ = 0;
    Engine::Event<>::Token languageToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory
