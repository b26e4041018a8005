/*
 * Forwards the pickable and reach questions to the shared base answers and accepts every mob type.
 */
#include "bots/FightingBotParameters.h"

namespace BotAI {

FightingBotParameters::FightingBotParameters(BaseBotAIController* controller, Links links, bool battleRoyaleAnswers)
    : BotParameters(controller, std::move(links)), battleRoyaleAnswers_(battleRoyaleAnswers) {}

bool FightingBotParameters::WantsPickable(const PickableFacts* item) { return WantsPickableByHealth(item); }
// The limit is a squared distance: the default 365 is about 19.1 units.
bool FightingBotParameters::IsInReach(glm::vec3 point) { return IsWithinSqr(point, ReachSqrDistance); }
bool FightingBotParameters::CanFightMobType(int32_t) { return true; }

}  // namespace BotAI
