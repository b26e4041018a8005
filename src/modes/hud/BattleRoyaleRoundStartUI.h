#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "modes/hud/BaseRoundStartUI.h"

namespace Quillory::Hud {

class BattleRoyaleUI;

// The battle-royale round start: the mode's title, "Да победит сильнейший!", the map presentation
// and the camera zoom; its end shows the counters and the prepare-to-start label.
class BattleRoyaleRoundStartUI : public BaseRoundStartUI {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kRules = "Да победит сильнейший!";
    static constexpr float kStartSize = 30.0f;
    static constexpr float kSizeSpeed = 6.0f;

    // The map presentation and the camera points belong to neighbours: starts the map's
    // presentation (false: the map cannot present itself), tells whether it has finished, and the
    // first team's round-start camera points.
    struct Links {
        std::function<bool(Engine::GameObject* map)> showMap;
        std::function<bool(Engine::GameObject* map)> mapFinished;
        std::function<std::vector<glm::vec3>()> firstTeamCameraPoints;
    };
    struct Statics {
        Links defaults;
    };

    Engine::Ref<Engine::GameObject> map;
    Engine::Ref<BattleRoyaleUI> hud;  // set by the display that holds this screen
    Links links;

    void Show() override;
    void Finish() override;
    float PresentationDuration() override;
    void Skip() override;

    // The map's presentation has ended (at once when the map could not present itself).
    bool IsMapFinished() const;
    bool IsShown() const { return shown_; }
    int32_t FinishCount() const { return finishes_; }
    glm::vec3 SweepStart() const { return sweepStart_; }
    glm::vec3 SweepEnd() const { return sweepEnd_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnZoomFinished();
    void Unsubscribe();
    void RestoreHud();
    glm::vec3 sweepStart_{0};
    glm::vec3 sweepEnd_{0};
    bool shown_ = false;
    bool mapFallbackFinished_ = false;
    bool zoomSubscribed_ = false;
    bool zoomFinished_ = false;
    int32_t finishes_ = 0;
};

}  // namespace Quillory::Hud
