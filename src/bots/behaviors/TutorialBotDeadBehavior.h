#pragma once
#include "bots/brains/TutorialBotSubBehavior.h"

namespace BotAI {

// The Dead state: the bot's walking stops and its agent is switched off until the respawn.
class TutorialBotDeadBehavior : public TutorialBotSubBehavior {
  public:
    using TutorialBotSubBehavior::TutorialBotSubBehavior;
    void Activate() override;
};

}  // namespace BotAI
