#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "bots/BotPointOfInterest.h"
#include "matchbase/GameMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace BotAI {

// The match scene's points of interest for every mode; when it is created it builds, for the
// current mode, a lookup by team key (0 common, 1 first team, 2 second team) and type. The lookup
// holds the scene's point records themselves, so a point's busy flag is shared by every reader.
class BotPointsOfInterestController : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    using GameMode = Quillory::Match::GameMode;
    using PointList = std::vector<std::shared_ptr<BotPointOfInterest>>;

    // Spawn point sides, as the spawn system numbers them.
    enum class SpawnPointsType : int32_t { Common = 0, FirstTeam = 1, SecondTeam = 2 };

    struct PointOfInterestByType {
        PointOfInterestType type = PointOfInterestType::Control;
        PointList points;
    };
    struct SpecialPointsOfInterest {
        SpawnPointsType pointTeam = SpawnPointsType::Common;
        std::vector<PointOfInterestByType> pointsByType;
    };
    struct PointsOfInterestByGameMode {
        GameMode gameMode = GameMode::None;
        std::vector<SpecialPointsOfInterest> specialPoints;
    };

    struct Statics {
        Engine::Ref<BotPointsOfInterestController> instance;
        // Supplied by the composition root.
        std::function<GameMode()> currentMode;
        // The match world controller's depth scale; none while there is no world controller.
        std::function<std::optional<float>()> depthScale;
    };
    static Statics& S();
    static BotPointsOfInterestController* Instance();

    std::vector<PointsOfInterestByGameMode> _pointsOfInterests;

    void Awake() override;
    void OnDestroy() override;

    void BuildForGameMode(GameMode mode);
    // A new empty list when there is none.
    PointList GetPoints(int32_t teamKey, PointOfInterestType type) const;

  private:
    std::map<int32_t, std::map<PointOfInterestType, PointList>> lookup_;
};

}  // namespace BotAI
