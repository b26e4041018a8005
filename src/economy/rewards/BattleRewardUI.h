/*
 * Declares the screen that shows a match's reward, and the points where the rest of the program
 * plugs into it. Callers open it through the static Show, which takes the result, place and
 * calculated rewards that the private Setup also takes. Party, realtime and sound actions go
 * through the std::function links in Statics, which outside code fills in by way of GetLinks. The
 * public Ref fields point at the scene's labels, buttons, reveal steps and tweens, while the
 * private members hold the squadmate's state, routine handles and subscription tokens.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards/BattleReward.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "ui/indication/IndicationStepAbstract.h"
#include "ui/indication/IndicationStepGroup.h"
#include "ui/indication/IndicationStepProgressBar.h"
#include "ui/indication/IndicationStepTextCounter.h"

namespace Engine {
// ComponentRegistry and Transform appear in this header just as a reference and a pointer, so the
// declarations are enough and their headers stay out of the includes.
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory::Lobby {
// Used here inside std::shared_ptr alone, which accepts an incomplete type; code that reads the
// record's members has to include its full header.
class PlayerPublicInfo;
}

namespace Quillory {

// The screen over the match interface once a match has ended: the place, the trophies on the
// cat's rank bar, the match tokens counted up step by step, division and battle-pass tokens, the
// player and a teammate, play again (alone, with the squadmate, or with the bot teammate) and back
// to the lobby. One per match scene, made from "UI/BattleRewardUI_new" on its first show.
class BattleRewardUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    // OpenMatchResult also puts this path in its error text when Show returns null.
    static constexpr const char* kTemplate = "UI/BattleRewardUI_new";

    // Member statuses of the party, as it sends them.
    enum class MemberStatus : int32_t { None = 0, InLobby = 1, Ready = 2, ChoosingMode = 4, InBattle = 6 };

    // The party and the services after this subsystem; an unset link answers no (not in a squad).
    struct Links {
        // Calling an empty std::function throws std::bad_function_call, so an unset link can
        // answer no just where it is tested before the call.
        std::function<bool()> isInSquad;
        std::function<bool()> isSquadMaster;
        std::function<bool()> isRandomSquad;
        std::function<std::string()> squadId;
        std::function<bool()> squadClosing;
        std::function<bool()> allMembersReady;
        // MemberStatus values are exchanged with the party as numbers and have gaps (2, 4, 6), so
        // a new status must not renumber the existing ones.
        std::function<MemberStatus(const std::string& id)> memberStatus;
        std::function<void(MemberStatus)> setMyStatus;
        std::function<void()> leaveSquad;
        std::function<void()> sendNoModeParams;
        // Returns the token that removeSquadUpdated takes back, so the caller has to keep it for
        // as long as the subscription lasts.
        std::function<uint64_t(std::function<void()>)> addSquadUpdated;
        std::function<void(uint64_t)> removeSquadUpdated;
        // Filled in by WireResultScreen, where it does nothing when no PhotonConnectionManager
        // exists.
        std::function<void()> disconnectRealtime;
        std::function<void()> muteGameSounds;
        std::function<void(Match::MatchResult)> playResultMusic;
        std::function<void()> hideDamagePopups;
    };
    // Keeps the links beside the instance rather than inside it, so they can be set before a
    // screen exists and do not belong to a single screen object.
    struct Statics {
        Engine::Ref<BattleRewardUI> instance;
        Links links;
    };
    // Hands out a reference, so wiring code assigns each field in place; a copy of the result
    // would leave the shared links unchanged.
    static Links& GetLinks();

    // Previews.
    Engine::Ref<Engine::GameObject> myPreview, squadPreview, myPreviewCP, squadPreviewCP;
    Engine::Ref<Gui::Label> myPreviewName, squadPreviewName;
    // Labels.
    Engine::Ref<Gui::Label> placeLabel, rankLabel, trophiesRewardLabel, resultResultLabel, resultLabel, doublerLabel,
        rankUpLabel, totalLabel, divTokensLabel, passTokensLabel, tokensTypeLabel, tokensScoreLabel, x2Label,
        closePassLabel, waitingSquadmateLabel, squadmateLeaveLabel, timerRandomLabel, searchingLabel,
        searchingSquadLabel, playAgainWithLabel;
    // Buttons.
    Engine::Ref<Gui::Button> playButton, exitButton, cancelSingleButton, cancelSquadButton;
    // Containers.
    Engine::Ref<Engine::GameObject> singleEndButtons, singleSearchButtons, squadEndButtons, defaultStateSquad,
        readyStateSquad, waitingStateSquad, searchingStateSquad, resultObj, doublerObj, rankUpObj, totalObj,
        divTokensObj, passTokensObj, x2Object, blueTotalTokensBG, orangeTotalTokensBG, buttonsContainer,
        rewardsContainer, passTokensGrid, thereIsNotCatPassTokensLabel, catPassIsOpenedLabel, canPlayAgainContaner,
        cantPlayAgainContaner;
    // Tasks.
    Engine::Ref<Engine::GameObject> _gameTaskLockedView, _gameTasksWindow;
    // Reveal steps.
    Engine::Ref<UI::IndicationStepGroup> allIndicationsGroup, characterSquadGroup, rewardsIndicationsGroup;
    Engine::Ref<UI::IndicationStepProgressBar> trophiesBarIndicationStep;
    Engine::Ref<UI::IndicationStepAbstract> tasksIndicationsStep, buttonsIndicationStep;
    Engine::Ref<UI::IndicationStepTextCounter> doublerTokensIndication, totalTokensCountIndication;
    // Tweens.
    Engine::Ref<Tweening::UITweener> trophyBarScaler, trophyBarAlpha, tokensScaler, totalObjScaler, divTokenScaler,
        divTokenAlpha, x2TokenScaler, x2TokenAlpha, tasksScaler, tasksAlpha, buttonsContainerScaler,
        buttonsContainerAlpha, rewardContainerAlpha;
    std::vector<Engine::Ref<Tweening::UITweener>> passTokenScalers;
    // Timings (seconds).
    float placeTime = 0.3f, rankUpTime = 0.3f, doubleTokenTime = 0.3f, divTokensTime = 0.3f, oneStep = 0.025f,
          tokenStepDelay = 0.5f;

    // A null return means no screen was opened: OpenMatchResult turns it into an exception, which
    // sends the ResultRoutine path back to the lobby. The parent may be null, as ResultRoutine has
    // none to give.
    static BattleRewardUI* Show(Engine::Transform* parent, Match::MatchResult result, int32_t place,
                                const BattleReward::Rewards& rewards);
    // The gems-grab results ask this through their rewardWindowOpen hook.
    static bool IsShown();
    static BattleRewardUI* Instance();

    void GoToGameButtonClick();
    void LobbyButtonCLick();
    void CancelFindSingleMatch();
    bool InvokeClick(std::string_view method) override;

    void Awake() override;
    void OnDestroy() override;

    // For reports and tests.
    bool RevealFinished() const { return revealFinished_; }
    const std::string& SquadmateId() const { return squadmateId_; }
    // Returns a reference into the component, so copy the list if it has to outlast the screen or
    // a later change to the steps.
    const std::vector<int32_t>& TotalSteps() const { return totalSteps_; }
    // Returns a shared pointer, so the record stays alive for the caller even after the screen
    // drops its own.
    std::shared_ptr<Lobby::PlayerPublicInfo> MyPreviewInfo() const { return myInfo_; }
    std::shared_ptr<Lobby::PlayerPublicInfo> SquadPreviewInfo() const { return squadInfo_; }
    bool PressedWithBot() const { return pressedWithBot_; }

    // The count-up step of an amount over a duration: ceil(amount / trunc(duration / oneStep)).
    static int32_t CountStep(int32_t amount, float duration, float oneStep);

private:
    static Statics& S();
    void Setup(Match::MatchResult result, int32_t place, const BattleReward::Rewards& rewards);
    void SetUpTeammates(int32_t trophies);
    std::shared_ptr<Lobby::PlayerPublicInfo> BotInfo(const std::string& botId);
    std::string SquadmateNick() const;
    bool SquadmateIsBot() const;
    bool InSquad() const;
    MemberStatus StatusOf(const std::string& id) const;
    void SetMyStatus(MemberStatus status);
    void Disconnect();
    void StartSingleSearch();
    void WaitForSquadmate();
    void StopTimers();
    void OnSquadUpdated();
    void OnMatchmakingEvent();
    void ShowTasks(int32_t tokens);

    // The arguments are plain integers taken by value: a coroutine can resume after its caller has
    // returned, so a reference parameter could dangle.
    Engine::Routine Reveal(int32_t p, int32_t u, int32_t d, int32_t div, int32_t pass);
    Engine::Routine TokensTypeAfter();
    Engine::Routine SearchingText();
    Engine::Routine Countdown(int32_t seconds);
    Engine::Routine PlayButtonCooldown();
    Engine::Routine ReadyWait();

    std::string squadmateId_;
    // Stored as its own string, so it keeps its value when Links::squadId later answers something
    // else.
    std::string squadIdAtEnd_;
    bool wasRandomSquad_ = false, squadmateLeftShown_ = false, squadmateLeftFinal_ = false, pressedWithBot_ = false,
         waitingForSquadmate_ = false, leftSquad_ = false, revealFinished_ = false;
    int32_t dots_ = 0;
    // These stand for Reveal, SearchingText, Countdown, PlayButtonCooldown and ReadyWait in that
    // order; TokensTypeAfter has no handle of its own here.
    Engine::RoutineHandle reveal_, searching_, countdown_, cooldown_, readyWait_;
    std::shared_ptr<Lobby::PlayerPublicInfo> myInfo_, squadInfo_;
    std::vector<int32_t> totalSteps_;
    // Zero is the value before a subscription. squadToken_ has the type that addSquadUpdated
    // returns and removeSquadUpdated accepts.
    uint64_t squadToken_ = 0, matchmakingToken_ = 0, barToken_ = 0;
};

}  // namespace Quillory
