#pragma once

namespace BotAI {

// How a bot plays against one enemy ability; the base does nothing special. The bot ability
// behaviours register the specific logics.
class BasePlayAgainsAbilityLogic {
  public:
    virtual ~BasePlayAgainsAbilityLogic() = default;
};

}  // namespace BotAI
