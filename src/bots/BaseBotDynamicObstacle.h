#pragma once
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class Collider;
class ComponentRegistry;
}  // namespace Engine
namespace Engine::AI {
class NavMeshObstacle;
}
namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace BotAI {

// A navigation-mesh obstacle at a scene trap: tells a bot's controller when the bot stands inside,
// and cuts the mesh only in the ways its kind allows, so that no bot is shut in.
class BaseBotDynamicObstacle : public Engine::Behaviour, public Engine::ITriggerReceiver {
  public:
    using PlayerBaseEntity = Quillory::Match::PlayerBaseEntity;
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::AI::NavMeshObstacle> navMeshObstacle;
    // Kept for the scene data; the trigger events of the obstacle's own object find the bots.
    Engine::Ref<Engine::Collider> colliderForDefineBot;

    // Called by the scene trap that owns the obstacle.
    virtual void SetActive(bool active);
    virtual bool OnBotEnter(PlayerBaseEntity* entity);
    virtual bool OnBotExit(PlayerBaseEntity* entity);

    bool IsActive() const { return isActive_; }
    bool IsEmpty() const { return isEmpty_; }
    const std::set<std::string>& BotsInside() const { return botsInside_; }
    bool Carving() const;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

  protected:
    template <class T>
    static void BindFields(T& builder) {
        // Instantiated where the obstacle and collider types are complete.
        builder.template Reference<Engine::AI::NavMeshObstacle>("navMeshObstacle", &BaseBotDynamicObstacle::navMeshObstacle);
        builder.template Reference<Engine::Collider>("colliderForDefineBot", &BaseBotDynamicObstacle::colliderForDefineBot);
    }
    void SetCarving(bool on);

  private:
    void SetInside(const std::string& botId, bool inside);

    bool isEmpty_ = true;
    std::set<std::string> botsInside_;
    bool isActive_ = false;
};

}  // namespace BotAI
