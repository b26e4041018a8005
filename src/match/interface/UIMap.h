#pragma once
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/UITexture.h"
#include "ui/widgets/MapUIData.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory::UI {

// The round-start map: the picture of the current map with the local player's icon (and the
// teammate's in a team match), popped, moved and zoomed onto the player, then faded out.
class UIMap : public Engine::Behaviour {
  public:
    static constexpr const char* kMapDataPrefix = "MapData/";
    static constexpr const char* kIconPrefix = "CatMiniMapIcons/";
    static constexpr const char* kIconSuffix = "_mini_icon";
    static constexpr float kTeammateIconShift = 27.0f;
    static constexpr float kPause = 0.5f;

    // What the map reads of the match, given by the composition root.
    struct Statics {
        Engine::Ref<UIMap> instance;
        // The active scene's map data; none when the scene has none.
        std::function<std::shared_ptr<const MapUIData>()> mapData;
        // The item name of the local player's selected character.
        std::function<std::string()> selectedCharacter;
        // The teammate shown beside the player (team battle royale only); none otherwise.
        std::function<Match::PlayerBaseEntity*()> teammate;
        std::function<Match::PlayerBaseEntity*()> localPlayer;
        std::function<void()> startCameraZoom;
    };
    static Statics& S();
    static UIMap* Instance();

    Engine::Ref<Tweening::UITweener> alphaMapTweener;
    Engine::Ref<Gui::UITexture> mapTexture;
    Engine::Ref<Gui::UITexture> mapBackgroundTexture;
    Engine::Ref<Engine::Transform> mapTransformToMove;
    Engine::Ref<Gui::UITexture> playerIcon;
    Engine::Ref<Gui::UITexture> teammateIcon;
    Engine::Ref<Tweening::UITweener> playerIconScaleTweener;
    Engine::Ref<Tweening::UITweener> playerIconAlphaTweener;
    Engine::Ref<Tweening::UITweener> teammateIconScaleTweener;
    Engine::Ref<Tweening::UITweener> teammateIconAlphaTweener;
    float mapMovingTime = 4.0f;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show();
    bool IsFinished() const { return isFinished_; }
    void AddFinishedHandler(const Engine::EventKey& key, std::function<void()> handler) {
        finished_.Add(key, std::move(handler)).Detach();
    }
    void RemoveFinishedHandler(const Engine::EventKey& key) { finished_.Remove(key); }

    // The icons' places on the map: the player's, and the teammate's beside it.
    static glm::vec2 PlayerIconPosition(const MapUIData& data, const glm::vec3& player);
    static float TeammateIconX(float playerIconX, float playerWorldX, float teammateWorldX);

    static void Register(Engine::ComponentRegistry& registry);

  private:
    void PlaceIcons();
    void Finish();
    Engine::Routine PresentRoutine();

    Engine::Event<> finished_;
    std::shared_ptr<const MapUIData> data_;
    Engine::RoutineHandle routine_;
    bool isFinished_ = false;
    bool presenting_ = false;
    Engine::Ref<Match::PlayerBaseEntity> teammate_;
};

}  // namespace Quillory::UI
