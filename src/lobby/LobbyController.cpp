/*
 * Runs the lobby screen: it fills the slide carousel, reports which slide is current and opens the
 * confirmation and match start windows. State that must outlast one lobby, such as the links, the
 * events and the pending notice, lives in the world's statics, while slides and widgets belong to
 * the component. Awake publishes the instance, Start adds the slides, and Update then watches the
 * carousel for movement. Other systems are reached through optional links, each tested before it
 * is called.
 */
#include "lobby/LobbyController.h"

#include "lobby/LobbyMainSlideController.h"
#include "modes/start/DevGameStartController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "platform/engine/GameObject.h"
#include "ui/WindowSlide.h"
#include "ui/input/SlideContent.h"

namespace Quillory::Lobby {

LobbyController::Statics& LobbyController::S() { return Engine::World::Current().Statics<LobbyController>(); }
// Can be asked with no world at all and then answers null, unlike S(), which goes through the
// current world.
LobbyController* LobbyController::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<LobbyController>().instance.Get() : nullptr;
}
bool LobbyController::IsLobbyAwake() { return S().isLobbyAwake; }
LobbyController::Links& LobbyController::GetLinks() { return S().links; }
// Only sets a flag: the window appears when a lobby next wakes, and setting it twice still gives
// one window.
void LobbyController::SetConnectionFailedNotice() { S().connectionFailedNotice = true; }

void LobbyController::ShowConfirmation(std::string title, std::string text, std::string confirmText,
                                       std::function<void()> action, bool showCancel) {
    auto& s = S();
    // The record takes a copy of the action, which must happen before the action is moved into the
    // window below.
    s.shown = Confirmation{title, text, confirmText, action, showCancel};
    ++s.shownCount;
    LobbyController* lobby = s.instance.Get();
    UI::ConfirmationWindow* window = lobby ? lobby->confirmationWindow.Get() : nullptr;
    if (!window) return;  // outside the lobby: kept as the record only
    window->Show(title, text, confirmText, std::move(action), showCancel);
}

const std::optional<LobbyController::Confirmation>& LobbyController::ShownConfirmation() { return S().shown; }
int32_t LobbyController::ShownCount() { return S().shownCount; }

// Gives None while the carousel moves, because Update clears the current slide until it settles.
UI::SlideType LobbyController::CurrentSlideType() const {
    const UI::Slide* slide = currentSlide_.Get();
    return slide ? slide->type : SlideType::None;
}

void LobbyController::SetCurrentSlide(UI::Slide* slide) {
    // Stored before the event is raised, so a listener that asks for CurrentSlideType gets the new
    // type.
    currentSlide_ = slide;
    if (slide) S().CurrentSlideTypeChanged.Raise(slide->type);
}

void LobbyController::Select(UI::Slide* slide) {
    if (UI::UISlides* slides = slidesSystem.Get()) slides->SelectSlide(slide, true);
}

// Works as a toggle. If the link that tells whether the modes are shown is empty, they count as
// hidden and are shown.
void LobbyController::ShowGameModes() {
    auto& l = S().links;
    if (l.isGameModesShown && l.isGameModesShown()) {
        HideGameModes();
    } else if (l.showGameModes) {
        l.showGameModes();
    }
}

void LobbyController::HideGameModes() {
    if (S().links.hideGameModes) S().links.hideGameModes();
}

void LobbyController::SetSlidesScrollEnabled(bool enabled) {
    if (UI::ScrollDetector* d = slidesScrollDetector.Get()) d->scrollAllowed = enabled;
}

void LobbyController::OnSquadUpdated() {
    const bool squad = S().links.isSquadMode && S().links.isSquadMode();
    // Equal values mean the solo preview is in the wrong state: with a squad (true) and an active
    // preview (true) it is switched off. The squad previews need the opposite test, and neither
    // object is touched when it is already right.
    if (Engine::GameObject* solo = soloCharacterPreview.Get(); solo && solo->activeSelf() == squad) solo->SetActive(!squad);
    if (Engine::GameObject* previews = squadCharacterPreviews.Get(); previews && previews->activeSelf() != squad) {
        previews->SetActive(squad);
    }
}

void LobbyController::Awake() {
    auto& s = S();
    // The instance and the awake flag are both set before Awakened is raised, because its
    // listeners may ask for either of them.
    s.instance = this;
    if (s.links.clearModeSelection) s.links.clearModeSelection();
    s.isLobbyAwake = true;
    s.Awakened.Raise();
    if (s.links.offerDistributeCards) s.links.offerDistributeCards();
    if (UI::UISlides* slides = slidesSystem.Get()) {
        slideSelected_ = slides->SlideChanged.Add([](UI::Slide* slide) { S().SlideChanged.Raise(slide); });
    }
    if (s.connectionFailedNotice) {
        using Localisation::Localization;
        // Comes after the instance is set, since ShowConfirmation finds the window through it. The
        // null action makes this a plain notice without a cancel button.
        ShowConfirmation(Localization::Get("key_0305"), Localization::Get("key_0748"), Localization::Get("key_0306"),
                         nullptr, false);
        // Cleared so that the next lobby does not show the same notice again.
        s.connectionFailedNotice = false;
    }
}

void LobbyController::OnEnable() { OnSquadUpdated(); }

void LobbyController::OnDisable() {
    slideSelected_.Disconnect();
}

UI::Slide* LobbyController::Add(const SlideContenttWithDotContent& pair, SlideType type) {
    UI::UISlides* slides = slidesSystem.Get();
    if (!slides) return nullptr;
    // A page that is a window is on the window stack only while its slide is selected.
    if (UI::SlideContent* content = pair.slide.Get()) {
        // A page without a WindowSlide component is added as a plain slide. For a window, the
        // links to the carousel's centring and to its own content are set before the slide is
        // added.
        if (auto* window = content->gameObject()->GetComponent<UI::WindowSlide>()) {
            window->centerOnWidget = slides->_centerOnWidget.Get();
            window->slideContent = content;
        }
    }
    UI::Slide* slide = slides->AddSlide(pair.slide.Get(), pair.dot.Get(), type);
    // The failure is logged and null is returned, so the caller's slide reference stays empty and
    // the other slides are still added.
    if (!slide) Engine::Debug::LogError("[LobbyController] the slide of type " +
                                        std::to_string(static_cast<int32_t>(type)) + " could not be added", this);
    return slide;
}

void LobbyController::ShowDevGameStart(bool isOwner) {
    auto* window = Modes::DevGameStartController::Instance();
    if (!window) {
        Engine::Debug::LogError("[LobbyController] no match start window", this);
        // Returns before the lobby is hidden, so a missing window does not leave the player with
        // an empty screen.
        return;
    }
    if (Engine::GameObject* lobby = lobbyObj.Get()) lobby->SetActive(false);
    // The callback holds its own reference to the lobby object and not the controller, and checks
    // it again when run, as the object may be gone by then.
    window->Show(isOwner, [lobby = lobbyObj] {
        if (Engine::GameObject* l = lobby.Get()) l->SetActive(true);
    });
}

void LobbyController::Start() {
    auto& s = S();
    if (!slidesSystem) Engine::Debug::LogError("[LobbyController] no slides system", this);
    // The main slide controller is given the carousel before any slide is added or selected.
    if (LobbyMainSlideController* main = _mainSlideController.Get()) main->AttachToCarousel(slidesSystem.Get());
    shopSlide_ = Add(shopSlideToAdd, SlideType::Shop);
    Add(charactersSlideToAdd, SlideType::Gallery);
    mainSlide_ = Add(mainSlideToAdd, SlideType::Main);
    battlePassSlide_ = Add(_battlePassSlideToAdd, SlideType::BattlePass);
    questsSlide_ = Add(_questsSlideToAdd, SlideType::Quests);
    // The main slide is selected only after all the slides have been added. Its reference is empty
    // if adding it failed.
    if (UI::UISlides* slides = slidesSystem.Get()) slides->SelectSlide(mainSlide_.Get(), false);
    // Social topics only for an authorised player; destruction unsubscribes in any case.
    if (s.links.isAuthorised && s.links.isAuthorised() && s.links.subscribeTopic) {
        s.links.subscribeTopic(kFriendsListTopic);
        s.links.subscribeTopic(kFriendInvitesTopic);  // incoming invites
        s.links.subscribeTopic(kFriendInvitesTopic);  // outgoing invites
    }
    if (s.links.rearmBattlePassBanner) s.links.rearmBattlePassBanner();
    if (s.links.restartTrophyRoadWatcher) s.links.restartTrophyRoadWatcher();
    // Lets Update begin its work. It is set before the two events, so their listeners find the
    // slides in place.
    started_ = true;
    s.Shown.Raise();
    s.LobbyStarted.Raise();
}

// Tells a moving carousel from a settled one on each step. Movement clears the current slide and
// raises SlidesScrolling every time; the first still step makes the selected slide current and
// raises the change events.
void LobbyController::Update() {
    if (!started_) return;
    UI::UISlides* slides = slidesSystem.Get();
    if (!slides) return;
    const UI::DotsPanel* dots = dotsPanel.Get();
    const Gui::Widget* indicator = dots ? dots->selectionIndicator.Get() : nullptr;
    // Without dots or an indicator the position reads as zero each time, so movement is then told
    // by dragging and centring alone.
    const glm::vec3 position = indicator ? indicator->transform()->localPosition() : glm::vec3(0.0f);
    const UI::ScrollDetector* detector = slidesScrollDetector.Get();
    const bool dragging = detector && detector->isScrolling();
    // The indicator follows the pages one step later (the dots update after this), so a carousel
    // that is still centring counts as moving too.
    const UI::CenterOnWidget* centring = slides->_centerOnWidget.Get();
    const bool centringMove = centring && centring->isMovingToSelected();
    if (position != lastIndicatorPosition_ || dragging || centringMove) {
        lastIndicatorPosition_ = position;
        // Clearing this makes the settled slide count as new. A drag that starts on the main slide
        // and falls back to it therefore raises the change events again.
        currentSlide_ = nullptr;
        S().SlidesScrolling.Raise();
        return;
    }
    UI::Slide* selected = slides->GetSelectedSlide();
    if (selected != currentSlide_.Get()) {
        // The type event goes out first and the slide event second. Nothing is raised on later
        // steps while the selection stays the same.
        SetCurrentSlide(selected);
        S().CurrentSlideChanged.Raise(selected);
    }
}

void LobbyController::OnDestroy() {
    auto& s = S();
    if (s.links.unwatchAllOnline) s.links.unwatchAllOnline();
    // Unsubscribes without asking whether the player is authorised, since that may have changed
    // after Start.
    if (s.links.unsubscribeTopic) {
        s.links.unsubscribeTopic(kFriendInvitesTopic);  // outgoing invites
        s.links.unsubscribeTopic(kFriendInvitesTopic);  // incoming invites
        s.links.unsubscribeTopic(kFriendsListTopic);
    }
    if (s.links.unwatchAllPlayerInfo) s.links.unwatchAllPlayerInfo();
    // Another lobby may already have woken and taken the instance, and clearing it then would hide
    // the live one.
    if (s.instance.Get() == this) s.instance = nullptr;
}

namespace {
// {"slide": path, "dot": path} of one slide pair.
std::function<void(LobbyController&, const Engine::Json&)> PairField(
    LobbyController::SlideContenttWithDotContent LobbyController::*member) {
    // Builds the setter for one pair member. A value that is not an object is ignored, and either
    // key may be left out, which leaves that half of the pair as it was.
    return [member](LobbyController& owner, const Engine::Json& j) {
        if (!j.is_object()) return;
        if (auto it = j.find("slide"); it != j.end() && it->is_string()) {
            // The target is handed to the callback, which writes it into the pair of the component
            // it receives. A target of another type becomes null through the cast.
            Engine::Resources::Current().DeferReference(
                &owner, it->get<std::string>(),
                [member](Engine::Component& c, Engine::Object* target) {
                    (static_cast<LobbyController&>(c).*member).slide = dynamic_cast<UI::SlideContent*>(target);
                },
                Engine::ReferenceKind<UI::SlideContent>());
        }
        if (auto it = j.find("dot"); it != j.end() && it->is_string()) {
            // Handled apart from the slide, so a pair may name a slide without a dot.
            Engine::Resources::Current().DeferReference(
                &owner, it->get<std::string>(),
                [member](Engine::Component& c, Engine::Object* target) {
                    (static_cast<LobbyController&>(c).*member).dot = dynamic_cast<UI::SlideDotContent*>(target);
                },
                Engine::ReferenceKind<UI::SlideDotContent>());
        }
    };
}
}  // namespace

void LobbyController::Register(Engine::ComponentRegistry& registry) {
    // The slide pairs use setters because each holds two references, while Reference fills a
    // single member. The strings are the keys looked up in the template data, so renaming one
    // means changing the templates too.
    registry.Register<LobbyController>("LobbyController")
        .Reference("soloCharacterPreview", &LobbyController::soloCharacterPreview)
        .Reference("squadCharacterPreviews", &LobbyController::squadCharacterPreviews)
        .Reference("lobbyObj", &LobbyController::lobbyObj)
        .Reference("squadInviteWindow", &LobbyController::squadInviteWindow)
        .Reference("slidesScrollDetector", &LobbyController::slidesScrollDetector)
        .Reference("slidesSystem", &LobbyController::slidesSystem)
        .Setter("charactersSlideToAdd", PairField(&LobbyController::charactersSlideToAdd))
        .Setter("mainSlideToAdd", PairField(&LobbyController::mainSlideToAdd))
        .Setter("shopSlideToAdd", PairField(&LobbyController::shopSlideToAdd))
        .Setter("friendsSlideToAdd", PairField(&LobbyController::friendsSlideToAdd))
        .Setter("_battlePassSlideToAdd", PairField(&LobbyController::_battlePassSlideToAdd))
        .Setter("_questsSlideToAdd", PairField(&LobbyController::_questsSlideToAdd))
        .Reference("_mainSlideController", &LobbyController::_mainSlideController)
        .Reference("gameModesUI", &LobbyController::gameModesUI)
        .Reference("devGameStart", &LobbyController::devGameStart)
        .Reference("catUpgradeWindow", &LobbyController::catUpgradeWindow)
        .Reference("devReconnectButton", &LobbyController::devReconnectButton)
        .Reference("galleryCharacterPreview", &LobbyController::galleryCharacterPreview)
        .Reference("confirmationWindow", &LobbyController::confirmationWindow)
        .Reference("dotsPanel", &LobbyController::dotsPanel);
}

}  // namespace Quillory::Lobby
