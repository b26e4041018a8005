#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class ComponentRegistry;
class Collider;
}  // namespace Engine

namespace BotAI {

class BaseBotAIController;
class BaseBotDecisionCondition;

// A volume near a trap button: a bot standing in it may decide to go and press the button when
// every listed condition holds. The trap button itself is read through the links. The bots hold
// the trigger by handle, so one that goes leaves no stale entry.
class TrapButtonBotTrigger : public Engine::Behaviour, public Engine::ITriggerReceiver {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    // What the trigger asks of the scene's trap buttons; unset: the button is idle and off.
    struct Links {
        // The button is switched on.
        std::function<bool(Engine::Component& button)> isReady;
        // The button's switching routine runs.
        std::function<bool(Engine::Component& button)> isActive;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    Links links;
    Engine::Ref<Engine::Component> trapButton;
    std::vector<Engine::Ref<BaseBotDecisionCondition>> conditionsToChooseButton;

    void Awake() override;

    bool IsButtonReady() const;
    bool IsButtonActive() const;
    // Every condition holds for the bot (in list order, up to the first that fails).
    bool CanUse(BaseBotAIController* controller) const;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

  private:
    BaseBotAIController* BotOf(Engine::Collider* other) const;
};

}  // namespace BotAI
