/*
 * Declares the zone together with the data it runs on. A ZoneScenario is loaded data, with
 * durations and sizes per stage; at the start of a run its stages are turned into ZoneStageTimes,
 * which hold absolute times. The zone is also a damage dealer, so the damage it applies names it
 * as the source. Other code reaches it through the per-world Statics, which carry the instance,
 * the movement event and the default links.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchbase/GameMode.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/ITargetEventSources.h"
#include "matchbase/KillZoneCollideDetector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"
#include "platform/render/MeshRenderer.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine


namespace Quillory::Match {

class IRegisteredPlayer;

enum class PointOfInterestType : int32_t { Control = 0, Attack = 1, Defence = 2, Grass = 3, CamperSpot = 4 };
const char* PointOfInterestTypeName(PointOfInterestType type);

struct ZoneStage {
    // Used as a fraction of maximum health per damage tick: 0.05 of 2000 takes 100.
    float damagePercenteFromMaxHealth = 0;
    // May be empty; the zone then stays where the previous stage left it.
    Engine::Ref<Engine::Transform> pointToMove;
    // Size at the end of the stage, in the same unit as firstZoneSize; the next stage starts from
    // it.
    float scale = 1;
    // Seconds of movement, followed by pauseTime seconds at rest; 0 makes the zone jump to the end
    // of the stage.
    float moveTime = 0;
    float pauseTime = 0;
};

struct FinalZoneBotInterestPoints {
    PointOfInterestType pointType = PointOfInterestType::Control;
    Engine::Ref<Engine::Transform> point;
};

struct ZoneScenario {
    // Size from which the first stage starts.
    float firstZoneSize = 1;
    std::vector<ZoneStage> zoneStages;
    std::vector<FinalZoneBotInterestPoints> finalZoneBotPointsOFInterests;
};

// Server-time seconds of one stage.
struct ZoneStageTimes {
    double timeStampStartMove = 0;
    double timeStampEndMove = 0;
    // In a timetable built here this is also the next stage's timeStampStartMove.
    double timeStampEndPause = 0;
};

// The shrinking battle-royale zone: it walks the stages of one scenario on a timetable in server
// time that all clients share through the room property "zi", and hurts the entities this client
// controls while they stand outside.
class BattleRoyaleZone : public Engine::Behaviour,
                         public CombatConstructionSystem::IDamageDealer,
                         public IShootAtTargetSource {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kDealerId = "BattleRoyaleZone";
    static constexpr int32_t kTeam = 10001;
    static constexpr const char* kRoomProperty = "zi";
    static constexpr float kDamagePeriod = 1.0f;
    static constexpr float kCheckPeriod = 0.25f;
    // Counted from the check that notices the exit. As checks run every 0.25 s, the first hit
    // comes roughly 1.5 to 1.75 s after the player leaves.
    static constexpr float kFirstDamageDelay = 1.5f;

    // What the zone asks of the match around it; an unset link answers false / does nothing.
    struct Links {
        // Each link has to be tested for being set before it is called, since calling an empty
        // std::function throws.
        std::function<bool()> isOfflineMode;
        std::function<GameMode()> currentMode;
        std::function<bool()> roundInProgress;
        std::function<bool(const IRegisteredPlayer&)> isLocalPlayer;
        std::function<void(glm::vec3 start, glm::vec3 target)> showZoneWarning;
        std::function<void()> showTutorialArrow;
    };
    struct Statics {
        Engine::Ref<BattleRoyaleZone> instance;
        Engine::Event<glm::vec3, glm::vec3> ZoneMoving;
        // Copied into a zone's unset links during its Awake.
        Links defaults;
    };
    static Statics& S();
    static BattleRoyaleZone* Instance();

    Engine::Ref<Engine::Transform> _mainZoneTransform;
    std::vector<ZoneScenario> zoneScenarios;
    // Its transform receives the scale, and its object is activated when the stages begin.
    Engine::Ref<KillZoneCollideDetector> zoneCollideDetector;
    Engine::Ref<Render::MeshRenderer> upCircleMesh;
    Links links;
    Engine::Event<> TrainingZoneDamage;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SelectScenario(int32_t index);
    void StartZone();
    void Stop();
    int32_t ScenarioCount() const { return static_cast<int32_t>(zoneScenarios.size()); }
    int32_t CurrentScenarioIndex() const { return currentScenarioIndex_; }
    // Changes the number only; the scenario in use and IsScenarioSelected stay as they are.
    void SetCurrentScenarioIndex(int32_t index) { currentScenarioIndex_ = index; }
    bool IsScenarioSelected() const { return scenarioSelected_; }

    float Radius() const;
    bool IsOutside(glm::vec3 position) const;
    bool IsFarOutside(glm::vec3 position) const { return IsFarOutside(position, 8.0f); }
    bool IsFarOutside(glm::vec3 position, float margin) const;
    float DistanceToEdge(glm::vec3 position) const;
    glm::vec3 CurrentCenter() const;
    glm::vec3 CurrentStageCenter() const;
    bool IsPastFirstStage() const;
    int32_t CurrentStageIndex() const { return currentStage_; }
    float CurrentSize() const { return currentSize_; }
    std::vector<glm::vec3> GetFinalZonePoints(PointOfInterestType type) const;
    // Empty until the stages routine has built it, and emptied again by StartZone.
    const std::vector<ZoneStageTimes>& Timetable() const { return times_; }

    // With true, starts the player's damage routine unless one runs; with false, stops it.
    void SetPlayerOutside(bool outside, const std::string& playerId);
    bool IsDamaging(const std::string& playerId) const;

    // The timetable as the room property holds it; none when the text is not finite,
    // non-decreasing numbers, three per stage of `stages` stages.
    static std::optional<std::vector<ZoneStageTimes>> ParseTimetable(const std::string& text, size_t stages);

    // IDamageDealer
    std::string idDealer() const override { return kDealerId; }
    int32_t CurrentTeam() const override { return kTeam; }
    bool IsMine() const override { return false; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return _mainZoneTransform.Get(); }
    // IShootAtTargetSource: kept, never raised.
    ShotEvent& OnShootAtTarget() override { return shootAtTarget_; }
    ShotEvent& OnPreShootAtTarget() override { return preShootAtTarget_; }

private:
    Engine::Routine RegisterRoutine();
    Engine::Routine SyncedStagesRoutine();
    Engine::Routine OutsideCheckRoutine();
    Engine::Routine ZoneDamageRoutine(std::string playerId);
    void BuildTimetable();
    void AdoptRoomTimetable();
    void ApplyStageProgress(float t);
    void ShowCircle();
    void CheckOutside();
    const ZoneStage* CurrentStage() const;
    Engine::Transform* ScaledTransform() const;

    ShotEvent shootAtTarget_;
    ShotEvent preShootAtTarget_;
    std::map<PointOfInterestType, std::vector<glm::vec3>> pointsOfInterest_;
    // Only x and z follow the stage points. The height comes from _mainZoneTransform in Awake, so
    // points placed higher or lower do not lift the zone.
    glm::vec3 stageStartPosition_{0};
    float circleWidthPerUnit_ = 1;
    std::shared_ptr<Render::Material> zoneMaterial_;
    // Interpolated size of the current frame, before circleWidthPerUnit_ is applied.
    float currentSize_ = 1;
    float stageStartSize_ = 1;
    int32_t currentStage_ = 0;
    ZoneScenario currentScenario_;
    int32_t currentScenarioIndex_ = 0;
    bool scenarioSelected_ = false;
    std::vector<ZoneStageTimes> times_;
    // Online: the room's value is read back once after this client wrote its own.
    bool awaitingRoomTimetable_ = false;
    // By player id. An entry may hold a routine that has ended, so IsDamaging asks the handle as
    // well.
    std::map<std::string, Engine::RoutineHandle> damageRoutines_;
    // Result of the last check by player id; CheckOutside acts only when it changes.
    std::map<std::string, bool> outsideFlags_;
    Engine::RoutineHandle stagesRoutine_;
    Engine::RoutineHandle checkRoutine_;
    // True from StartZone on, even while waiting for a scenario, until the last stage ends or Stop
    // is called.
    bool stagesRunning_ = false;
    bool started_ = false;
};

}  // namespace Quillory::Match
