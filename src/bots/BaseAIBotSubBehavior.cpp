/*
 * Sets its flag before Bind, so even nested calls bind once.
 */
#include "bots/BaseAIBotSubBehavior.h"

namespace BotAI {

void BaseAIBotSubBehavior::Initialise(BotBrain& brain) {
    if (initialised_) return;
    initialised_ = true;
    Bind(brain);
}

}  // namespace BotAI
