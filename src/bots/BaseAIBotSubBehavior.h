#pragma once

namespace BotAI {

class BotBrain;

// The work a brain does in one of its states. A sub-behaviour made with a brain is bound to it
// once, during construction, before the brain stores it; it is never re-bound.
class BaseAIBotSubBehavior {
  public:
    BaseAIBotSubBehavior() = default;
    virtual ~BaseAIBotSubBehavior() = default;
    BaseAIBotSubBehavior(const BaseAIBotSubBehavior&) = delete;
    BaseAIBotSubBehavior& operator=(const BaseAIBotSubBehavior&) = delete;

    virtual void Bind(BotBrain& brain) { (void)brain; }
    virtual void Activate() { active_ = true; }
    virtual void Tick() {}
    virtual void Deactivate() { active_ = false; }

    bool IsActive() const { return active_; }
    bool IsInitialised() const { return initialised_; }
    // Binds once; later calls do nothing.
    void Initialise(BotBrain& brain);

  private:
    bool active_ = false;
    bool initialised_ = false;
};

}  // namespace BotAI
