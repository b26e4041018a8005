#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"
#include "tutorial/TipSettings.h"

namespace Engine {
class ComponentRegistry;
}
namespace Render {
class Renderer;
}
namespace CombatConstructionSystem {
class IDamageDealer;
}
namespace Quillory::Match {
class ActivateTrapButton;
class PlayerBaseEntity;
}  // namespace Quillory::Match

namespace Quillory {

// The battle-royale training match's tips: watches the zone, grass, traps, kills and the players
// left, and shows at most one tip at a time on the trainer tip banner under per-tip limits and a
// pause after every hide.
class BattleRoyaleTrainingTipsController : public Engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Tutorials/BatlleRoyaleTrainingTipsController";
    static constexpr float kNearZoneDistance = 7.0f;
    static constexpr float kNearZoneMinRadius = 25.0f;
    static void Register(Engine::ComponentRegistry& registry);

    float tipsInterruptionTime = 0.0f;
    float tipsShowDelay = 2.0f;
    std::vector<TipSettings> tipsSetting;
    Render::Color trapsBlinkColor{0.7f, 0.7f, 0.7f, 1.0f};
    Render::Color grassBlinkColor{0.7f, 0.7f, 0.7f, 1.0f};
    float trapsBlinkTime = 0.5f;
    int32_t trapsBlinkCount = 3;

    void Activate();
    void Deactivate();
    bool TryShowTip(TipType type);
    void HideCurrentTip();

    bool IsActive() const { return active_; }
    TipType CurrentTip() const { return current_; }
    int32_t ShownCount(TipType type) const;

    // The rules, also called by the frame's update and the match's events.
    void OnTrapButton(Match::ActivateTrapButton* button, Match::PlayerBaseEntity* player);
    void OnPlayerKilled(Match::PlayerBaseEntity* victim, CombatConstructionSystem::IDamageDealer* killer);
    void OnMatchFinished();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Shown {
        int32_t count = 0;
        float lastShown = -1.0f;
    };
    void IndexSettings();
    void Blink(std::vector<Engine::Ref<Render::Renderer>> targets, Render::Color goal);
    Engine::Routine BlinkRoutine(std::vector<Engine::Ref<Render::Renderer>> targets, Render::Color goal);

    std::map<TipType, TipSettings> settings_;
    std::map<TipType, Shown> shown_;
    bool indexed_ = false;
    TipType current_ = TipType::None;
    float currentShownAt_ = 0.0f;
    float lastHide_ = -1.0f;
    bool active_ = false;
    std::vector<Engine::Ref<Match::ActivateTrapButton>> handledButtons_;
    std::set<std::string> handledTypeTags_;
};

}  // namespace Quillory
