#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "match/stats/PlayerStatistics.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory::Hud {

class StatsTableController;

// The end of a gems-grab match: the winner text, the score table of all players and the buttons
// to the reward window, a restart or the lobby.
class GemsGrabMatchResultsUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    using MatchResult = Match::MatchResult;
    static void Register(Engine::ComponentRegistry& registry);

    // The reward step belongs to the shop and rewards subsystem above the modes: it computes the
    // reward of a result and place with a team size, tells whether its window is open, and opens
    // it under the parent with the computed reward.
    struct Links {
        std::function<std::any(MatchResult result, int32_t playersPerTeam, int32_t place)> calculateRewards;
        std::function<bool()> rewardWindowOpen;
        std::function<void(Engine::Transform* parent, MatchResult result, int32_t place, const std::any& rewards)>
            openRewardWindow;
        std::function<void()> disconnect;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    Engine::Ref<Gui::Label> wonTeamLabel;
    Engine::Ref<StatsTableController> statsTable;
    Engine::Ref<Engine::GameObject> blockerObj;
    std::any rewards;
    MatchResult matchResult = MatchResult::None;
    Links links;

    void Show(MatchResult result, const std::string& text, const Gui::Color& colour, bool showTable);
    void OkButtonClick();
    void RestartButtonClick();
    void ExitToLobbyButtonClick();

    int32_t LocalPlayerPlace() const;
    int32_t RewardWindowsOpened() const { return opened_; }

    void Awake() override;
    bool InvokeClick(std::string_view method) override;

private:
    void FillLinks();
    int32_t opened_ = 0;
};

}  // namespace Quillory::Hud
