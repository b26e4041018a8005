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
    if (!tutorial) throw std::invalid_argument("a tutorial sub-behaviour needs a tutorial brain");
    brain_ = tutorial;
    controller_ = tutorial->TutorialController();
}

TutorialBotParameters* TutorialBotSubBehavior::Parameters() const {
    return controller_ ? controller_->TutorialParameters() : nullptr;
}

float TutorialBotSubBehavior::Now() const { return Engine::Time::time(); }
float TutorialBotSubBehavior::DeltaTime() const { return Engine::Time::deltaTime(); }

TutorialBotSubBehavior::PlayerBaseEntity* TutorialBotSubBehavior::BotEntity() const {
    return controller_ ? controller_->Entity() : nullptr;
}

glm::vec3 TutorialBotSubBehavior::BotPosition() const {
    const PlayerBaseEntity* e = BotEntity();
    return e ? e->transform()->position() : glm::vec3(0.0f);
}

glm::vec3 TutorialBotSubBehavior::PositionOf(ITargetable* target) {
    auto* d = target ? target->Damageable() : nullptr;
    Engine::Transform* t = d ? d->mainTransform() : nullptr;
    return t ? t->position() : (target ? target->AimPoint() : glm::vec3(0.0f));
}

float TutorialBotSubBehavior::SqrDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

bool TutorialBotSubBehavior::IsPlayer(ITargetable* target) { return dynamic_cast<PlayerBaseEntity*>(target) != nullptr; }

bool TutorialBotSubBehavior::IsMob(ITargetable* target) const {
    if (!target || IsPlayer(target)) return false;
    const TutorialBotParameters* params = Parameters();
    return params && params->Facts(target).isMob;
}

}  // namespace BotAI
