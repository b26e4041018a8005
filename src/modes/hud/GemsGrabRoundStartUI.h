/*
 * Declares the screen that presents both teams before a round. Show starts the sequence,
 * OnCameraMoveFinished moves it to the versus panel, and VsRoutine ends it; the private flags and
 * the routine handle let a repeated Show replace a sequence still under way.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "modes/hud/BaseRoundStartUI.h"
#include "platform/engine/Routine.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/UITexture.h"

namespace Quillory::Hud {

class GemsGrabUI;

// The gems-grab round start: the mode's name and rule, a camera sweep over the own half of the
// arena, then the versus panel with both teams' characters.
class GemsGrabRoundStartUI : public BaseRoundStartUI {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kRules = "First team to hold 10 gems win";
    static constexpr const char* kPortraitPrefix = "UI/CharactersPortrets/";
    static constexpr const char* kPortraitSuffix = "_avatar";
    static constexpr const char* kMissingPoints = "АЛЛО!!! ТОЧЕК ДЛЯ ПРОЛЕТА КАМЕРЫ НЕ ХВАТАЕТ!!!!!!!";
    // Upper bound on the slot indexes that Show hides when a side has too few players.
    static constexpr size_t kSlots = 3;

    // One character slot; either reference may be unset, and Set and Hide then skip it.
    struct CharactersInfo {
        Engine::Ref<Gui::UITexture> characterPortret;
        Engine::Ref<Gui::Label> characterName;
        void Set(Gui::TexturePtr texture, const std::string& name);
        void Hide();
    };

    Engine::Ref<Engine::GameObject> vsPresentationContainer;
    // Seconds the versus panel stays before the closing tweens start.
    float delayOnShowVs = 3.0f;
    std::vector<Engine::Ref<Tweening::UITweener>> vsTweeners, vsFinishTweeners;
    std::vector<CharactersInfo> enemyCharacters, myTeamCharacters;
    Engine::Ref<GemsGrabUI> hud;  // the display that holds this screen

    void Show() override;
    void OnCameraMoveFinished();

    // Turns true at the first Show and stays true after the presentation ends.
    bool IsShown() const { return shown_; }
    glm::vec3 SweepStart() const { return sweepStart_; }
    glm::vec3 SweepEnd() const { return sweepEnd_; }
    bool IsVsRunning() const { return vsRoutine_.IsRunning(); }

    void OnDestroy() override;

private:
    Engine::Routine VsRoutine();
    void SetGroups(bool shown);
    void Unsubscribe();
    glm::vec3 sweepStart_{0};
    glm::vec3 sweepEnd_{0};
    bool shown_ = false;
    // True while OnCameraMoveFinished is registered on the camera mover.
    bool moveSubscribed_ = false;
    Engine::RoutineHandle vsRoutine_;
};

}  // namespace Quillory::Hud
