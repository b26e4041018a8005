/*
 * Shows one player's gem count and switches the effects that depend on it. Init picks the player
 * and listens to the mode's score changes; OnScoreChanged filters them and passes the amount to
 * Show, which updates the badge, text, effects and crystal sprite together. The subscribed_ flag
 * holds the counter to one subscription, given up on a new Init or on OnDestroy.
 */
#include "modes/hud/GemCounterUI.h"

#include "modes/BaseGameModeController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Quillory::Hud {

void GemCounterUI::GemsCountEffect::SetActive(bool on) {
    // Show calls this on each count change, so the early return keeps a running effect from being
    // restarted while its threshold stays reached.
    if (_active == on) return;
    _active = on;
    auto* p = particles.Get();
    if (!p) return;
    if (on && !p->isPlaying()) p->Play();
    if (!on && p->isPlaying()) p->Stop();
}

void GemCounterUI::Init(const std::string& playerId) {
    // Dropping the old subscription first lets Init be called again for another player without
    // OnScoreChanged being registered twice.
    Unsubscribe();
    playerId_ = playerId;
    Show(0);
    if (auto* mode = Modes::BaseGameModeController::Instance()) {
        mode->ScoreChanged.Add(this, &GemCounterUI::OnScoreChanged).Detach();
        subscribed_ = true;
    }
}

// Switching all effects off first clears their _active flags; otherwise SetActive would see no
// change in Show and leave a stopped particle system stopped.
void GemCounterUI::Refresh() {
    for (auto& e : countEffects) e.SetActive(false);
    Show(count_);
}

void GemCounterUI::OnScoreChanged(const std::string& playerId, Modes::ScoreType type, int32_t amount) {
    if (type != Modes::ScoreType::CurrentGems || playerId != playerId_) return;
    Show(amount);
}

void GemCounterUI::Show(int32_t n) {
    if (!visual) return;
    count_ = n;
    visual->SetActive(n > 0);
    if (gemsCount) gemsCount->SetText(std::to_string(n));
    for (auto& e : countEffects) {
        // Each reached entry overwrites the sprite, so the last reached one in list order wins.
        // With thresholds 1, 5, 10 and n = 7, the first two effects are on and the crystal takes
        // the sprite of the entry for 5.
        const bool reached = n >= e.gemsCount;
        e.SetActive(reached);
        if (reached && crystal) crystal->SetSpriteName(e.gemSprite);
    }
}

void GemCounterUI::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (auto* mode = Modes::BaseGameModeController::Instance()) mode->ScoreChanged.Remove(this, &GemCounterUI::OnScoreChanged);
}

void GemCounterUI::OnDestroy() { Unsubscribe(); }

void GemCounterUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GemCounterUI>("GemCounterUI")
        .Reference("gemsCount", &GemCounterUI::gemsCount)
        .Reference("visual", &GemCounterUI::visual)
        .Reference("crystal", &GemCounterUI::crystal)
        .Setter("countEffects", [](GemCounterUI& c, const Engine::Json& j) {
            c.countEffects.clear();
            if (!j.is_array()) return;
            c.countEffects.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                const auto& e = j[i];
                if (!e.is_object()) continue;
                GemsCountEffect effect;
                if (e.contains("gemsCount") && e["gemsCount"].is_number_integer()) effect.gemsCount = e["gemsCount"].get<int32_t>();
                if (e.contains("gemSprite") && e["gemSprite"].is_string()) effect.gemSprite = e["gemSprite"].get<std::string>();
                c.countEffects.push_back(effect);
                if (e.contains("particles") && e["particles"].is_string()) {
                    // The index comes from the vector, not from i, because entries that aren't
                    // objects are skipped: for object, null, object the last one has i = 2 but at
                    // = 1.
                    const size_t at = c.countEffects.size() - 1;
                    Engine::Resources::Current().DeferReference(
                        &c, e["particles"].get<std::string>(),
                        [at](Engine::Component& owner, Engine::Object* target) {
                            auto& self = static_cast<GemCounterUI&>(owner);
                            // The callback finds its entry by index, since a pointer into the
                            // vector would dangle if the list were read again; the bound check
                            // covers a list that has become shorter.
                            if (at < self.countEffects.size())
                                self.countEffects[at].particles = dynamic_cast<Particles::ParticleSystem*>(target);
                        },
                        Engine::ReferenceKind<Particles::ParticleSystem>());
                }
            }
        });
}

}  // namespace Quillory::Hud
