#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/input/DotsPanel.h"
#include "ui/input/ScrollDetector.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideContent.h"
#include "ui/input/SlideDotContent.h"
#include "ui/input/SlideType.h"
#include "ui/input/UISlides.h"
#include "ui/windows/ConfirmationWindow.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

class LobbyMainSlideController;

// The root of the lobby scene: the carousel of five slides and which one is current, the shared
// confirmation window, and the events by which the rest of the client learns that the lobby exists,
// has started and which slide the player is on. Its static state lives in the world.
class LobbyController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using SlideType = UI::SlideType;

    struct SlideContenttWithDotContent {
        Engine::Ref<UI::SlideContent> slide;
        Engine::Ref<UI::SlideDotContent> dot;
    };
    // What was last asked of the confirmation window (kept for the tests and the walk).
    struct Confirmation {
        std::string title;
        std::string text;
        std::string confirmText;
        std::function<void()> action;
        bool showCancel = false;
    };
    // The later subsystems the lobby calls; each stays empty (does nothing) until its issue fills it.
    struct Links {
        std::function<void()> clearModeSelection;
        std::function<bool()> offerDistributeCards;
        std::function<bool()> isAuthorised;
        std::function<void(const std::string& topic)> subscribeTopic;
        std::function<void(const std::string& topic)> unsubscribeTopic;
        std::function<void()> unwatchAllOnline;
        std::function<void()> unwatchAllPlayerInfo;
        std::function<void()> rearmBattlePassBanner;
        std::function<void()> restartTrophyRoadWatcher;
        // The squad mode: in a squad with more than one member.
        std::function<bool()> isSquadMode;
        std::function<bool()> isGameModesShown;
        std::function<void()> showGameModes;
        std::function<void()> hideGameModes;
    };
    struct Statics {
        Engine::Ref<LobbyController> instance;
        bool connectionFailedNotice = false;
        bool isLobbyAwake = false;
        Engine::Event<SlideType> CurrentSlideTypeChanged;
        Engine::Event<> SlidesScrolling;
        Engine::Event<UI::Slide*> CurrentSlideChanged;
        Engine::Event<> Awakened;
        Engine::Event<> Shown;
        Engine::Event<> LobbyStarted;
        Engine::Event<UI::Slide*> SlideChanged;
        std::optional<Confirmation> shown;
        int32_t shownCount = 0;
        Links links;
    };

    static constexpr const char* kFriendsListTopic = "friends_list";
    static constexpr const char* kFriendInvitesTopic = "friend_invites";

    // Serialised.
    Engine::Ref<Engine::GameObject> soloCharacterPreview;
    Engine::Ref<Engine::GameObject> squadCharacterPreviews;
    Engine::Ref<Engine::GameObject> lobbyObj;
    Engine::Ref<Engine::GameObject> squadInviteWindow;
    Engine::Ref<UI::ScrollDetector> slidesScrollDetector;
    Engine::Ref<UI::UISlides> slidesSystem;
    SlideContenttWithDotContent charactersSlideToAdd;
    SlideContenttWithDotContent mainSlideToAdd;
    SlideContenttWithDotContent shopSlideToAdd;
    SlideContenttWithDotContent friendsSlideToAdd;  // configured, never added
    SlideContenttWithDotContent _battlePassSlideToAdd;
    SlideContenttWithDotContent _questsSlideToAdd;
    Engine::Ref<LobbyMainSlideController> _mainSlideController;
    Engine::Ref<Engine::GameObject> gameModesUI;
    Engine::Ref<Engine::GameObject> devGameStart;
    Engine::Ref<Engine::GameObject> catUpgradeWindow;
    Engine::Ref<Engine::GameObject> devReconnectButton;
    Engine::Ref<Engine::GameObject> galleryCharacterPreview;
    Engine::Ref<UI::ConfirmationWindow> confirmationWindow;
    Engine::Ref<UI::DotsPanel> dotsPanel;

    static Statics& S();
    static LobbyController* Instance();
    static bool IsLobbyAwake();
    static Links& GetLinks();
    // Set when a match connection fails; the next lobby shows the notice once.
    static void SetConnectionFailedNotice();
    static void ShowConfirmation(std::string title, std::string text, std::string confirmText,
                                 std::function<void()> action, bool showCancel);
    static const std::optional<Confirmation>& ShownConfirmation();
    static int32_t ShownCount();

    static Engine::Event<SlideType>& CurrentSlideTypeChanged() { return S().CurrentSlideTypeChanged; }
    static Engine::Event<>& SlidesScrolling() { return S().SlidesScrolling; }
    static Engine::Event<UI::Slide*>& CurrentSlideChanged() { return S().CurrentSlideChanged; }
    static Engine::Event<>& Awakened() { return S().Awakened; }
    static Engine::Event<>& Shown() { return S().Shown; }
    static Engine::Event<>& LobbyStarted() { return S().LobbyStarted; }
    static Engine::Event<UI::Slide*>& SlideChanged() { return S().SlideChanged; }

    LobbyMainSlideController* MainSlideController() const { return _mainSlideController.Get(); }
    UI::Slide* CurrentSlide() const { return currentSlide_.Get(); }
    SlideType CurrentSlideType() const;
    void SetCurrentSlide(UI::Slide* slide);
    void ShowMainSlide() { Select(mainSlide_.Get()); }
    void ShowShopSlide() { Select(shopSlide_.Get()); }
    void ShowBattlePassSlide() { Select(battlePassSlide_.Get()); }
    void ShowQuestsSlide() { Select(questsSlide_.Get()); }
    void ShowGameModes();
    void HideGameModes();
    // Hides the lobby and opens the match start window as game owner or joiner; closing the window
    // shows the lobby again.
    void ShowDevGameStart(bool isOwner);
    void SetSlidesScrollEnabled(bool enabled);
    void OnSquadUpdated();
    // Whether the lobby start (the first frame) has run.
    bool IsStarted() const { return started_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Select(UI::Slide* slide);
    UI::Slide* Add(const SlideContenttWithDotContent& pair, SlideType type);

    glm::vec3 lastIndicatorPosition_{0.0f};
    Engine::Ref<UI::Slide> currentSlide_;
    Engine::Ref<UI::Slide> mainSlide_;
    Engine::Ref<UI::Slide> shopSlide_;
    Engine::Ref<UI::Slide> battlePassSlide_;
    Engine::Ref<UI::Slide> questsSlide_;
    Engine::Connection slideSelected_;
    bool started_ = false;
};

}  // namespace Quillory::Lobby
