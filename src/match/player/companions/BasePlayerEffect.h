#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// An effect shown on a player; the base plays nothing.
class BasePlayerEffect : public Engine::Behaviour {
  public:
    float playTime = 0;
    Engine::Ref<PlayerBaseEntity> entity;
    virtual void Play() {}
    virtual void Stop() {}
};

// An effect that switches one object on while it plays.
class TurnObjOnPlayerEffect : public BasePlayerEffect {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> objectToTurnOn;
    void Play() override;
    void Stop() override;
};

}  // namespace Quillory::Match
