/*
 * Attaches a sub-behaviour to its tutorial brain and gives it typed access to the brain, the
 * controller and the parameters.
 */
#include "bots/brains/TutorialBotSubBehavior.h"

#include <stdexcept>

#include "bots/TutorialBotAIController.h"
#include "bots/TutorialBotParameters.h"
#include "bots/brains/TutorialBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace BotAI {

TutorialBotSubBehavior::TutorialBotSubBehavior(BotBrain& brain) { Initialise(brain); }

void TutorialBotSubBehavior::Bind(BotBrain& brain) {
    auto* tutorial = dynamic_cast<TutorialBotBrain*>(&brain);
    // The check comes before any field is written, so a refused brain leaves an existing binding
    // as it was.
    if (!tutorial) throw std::invalid_argument("a tutorial sub-behaviour needs a tutorial brain");
    brain_ = tutorial;
    // Taken from the brain at this moment, so the brain should already have its controller when it
    // binds this.
    controller_ = tutorial->TutorialController();
    BindCore(tutorial);
}

TutorialBotParameters* TutorialBotSubBehavior::Parameters() const {
    return controller_ ? controller_->TutorialParameters() : nullptr;
}

}  // namespace BotAI
