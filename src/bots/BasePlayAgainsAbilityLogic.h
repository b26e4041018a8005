#pragma once

namespace BotAI {

// How a bot plays against one enemy ability; the base asks for nothing special. The bots registry
// keeps one per enemy ability name; no decision reads the answers yet.
class BasePlayAgainsAbilityLogic {
  public:
    virtual ~BasePlayAgainsAbilityLogic() = default;
    virtual bool ShouldRetreat() const { return false; }
    virtual bool ShouldKeepAtDistance() const { return false; }
};

}  // namespace BotAI
