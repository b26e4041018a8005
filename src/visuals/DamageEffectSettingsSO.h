/*
 * Keeps the hit effect's tuning as plain values whose defaults stand until from_json overwrites
 * them.
 */
#pragma once
#include "platform/curves/AnimationCurve.h"
#include "platform/engine/Json.h"
#include "platform/render/Color.h"

namespace Quillory {

// The tuning of the hit effect, shared by many models.
struct DamageEffectSettingsSO {
    float maxRadius = 1.0f;
    float maxOffset = 0.2f;
    Render::Color receiveHitColor{1, 0, 0, 1};
    float toDuration = 0.05f;
    float backDuration = 0.2f;
    float colorDuration = 0.2f;
    Curves::AnimationCurve damageToFeedbackMap;
    Curves::AnimationCurve toEaseCurve;
    Curves::AnimationCurve backEaseCurve;
    float shakeEffectDuration = 0.3f;
    Curves::AnimationCurve shakeEffectX;
    Curves::AnimationCurve shakeEffectZ;
};

// The JSON library finds this by argument-dependent lookup, so it has to stay in the struct's own
// namespace.
void from_json(const Engine::Json& j, DamageEffectSettingsSO& s);

}  // namespace Quillory
