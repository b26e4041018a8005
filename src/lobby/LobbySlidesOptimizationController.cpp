/*
 * Switches the lobby's five slide objects on or off whenever the current slide changes. Two events
 * lead here, one from LobbyController and one from UISlides, and both end in Apply. Apply turns
 * the slide type into five flags and writes them to the slides by position.
 */
#include "lobby/LobbySlidesOptimizationController.h"

#include <array>

#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/input/UISlides.h"

namespace Quillory::Lobby {

void LobbySlidesOptimizationController::Apply(UI::SlideType type) {
    using T = UI::SlideType;
    // shop, gallery, main, battle pass, quests
    std::array<bool, 5> on{};
    // The flags cover the slide and its direct neighbours in the order above. Main therefore gives
    // gallery, main and battle pass, while Shop, at the end of the row, gives just itself and
    // gallery.
    switch (type) {
        case T::Main: on = {false, true, true, true, false}; break;
        case T::Shop: on = {true, true, false, false, false}; break;
        case T::Gallery: on = {true, true, true, false, false}; break;
        case T::BattlePass: on = {false, false, true, true, true}; break;
        case T::Quests: on = {false, false, false, true, true}; break;
        // An unlisted type leaves the slides as they are instead of switching all five off.
        default: return;
    }
    // Same order as the flags, since the loop pairs the two arrays by index.
    const std::array<Engine::GameObject*, 5> slides{shopSlide.Get(), galerySlide.Get(), lobbySlide.Get(),
                                                    battlePassSlide.Get(), questsPassSlide.Get()};
    for (size_t i = 0; i < slides.size(); ++i) {
        if (slides[i]) slides[i]->SetActive(on[i]);
    }
}

void LobbySlidesOptimizationController::Awake() {
    Keep(LobbyController::CurrentSlideTypeChanged().Add([this](UI::SlideType t) { Apply(t); }));
    Keep(UI::UISlides::SlideTypeChanged().Add([this](UI::SlideType t) { Apply(t); }));
}

void LobbySlidesOptimizationController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LobbySlidesOptimizationController>("LobbySlidesOptimizationController")
        .Reference("shopSlide", &LobbySlidesOptimizationController::shopSlide)
        .Reference("galerySlide", &LobbySlidesOptimizationController::galerySlide)
        .Reference("lobbySlide", &LobbySlidesOptimizationController::lobbySlide)
        .Reference("battlePassSlide", &LobbySlidesOptimizationController::battlePassSlide)
        .Reference("questsPassSlide", &LobbySlidesOptimizationController::questsPassSlide);
}

}  // namespace Quillory::Lobby
