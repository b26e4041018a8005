#pragma once

namespace Anthill::AI {

class AntAIAgent;
class AntAICondition;

// Writes what it senses into an agent's world state before each think.
class ISense {
  public:
    virtual ~ISense() = default;
    virtual void CollectConditions(AntAIAgent& agent, AntAICondition& worldState) = 0;
};

}  // namespace Anthill::AI
