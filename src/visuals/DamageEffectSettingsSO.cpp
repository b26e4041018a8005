/*
 * Fills the hit effect's settings from JSON one key at a time, leaving the current value in place
 * wherever the JSON gives none.
 */
#include "visuals/DamageEffectSettingsSO.h"

namespace Quillory {

void from_json(const Engine::Json& j, DamageEffectSettingsSO& s) {
    // An absent key and an explicit null are treated alike: toDuration then keeps its 0.05.
    auto read = [&j](const char* key, auto& out) {
        if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
    };
    read("maxRadius", s.maxRadius);
    read("maxOffset", s.maxOffset);
    read("receiveHitColor", s.receiveHitColor);
    read("toDuration", s.toDuration);
    read("backDuration", s.backDuration);
    read("colorDuration", s.colorDuration);
    read("damageToFeedbackMap", s.damageToFeedbackMap);
    read("toEaseCurve", s.toEaseCurve);
    read("backEaseCurve", s.backEaseCurve);
    read("shakeEffectDuration", s.shakeEffectDuration);
    read("shakeEffectX", s.shakeEffectX);
    read("shakeEffectZ", s.shakeEffectZ);
}

}  // namespace Quillory
