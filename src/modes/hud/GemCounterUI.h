#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match/hud/IGemCounter.h"
#include "modes/ScoreType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

// The gem badge above a character's head: the gems that player carries, with extra effects from
// authored thresholds on.
class GemCounterUI : public Engine::Behaviour, public Match::IGemCounter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct GemsCountEffect {
        int32_t gemsCount = 0;
        Engine::Ref<Particles::ParticleSystem> particles;
        std::string gemSprite;  // the sprite's name
        bool _active = false;

        bool Active() const { return _active; }
        // Writing the value it already has does nothing.
        void SetActive(bool on);
    };

    Engine::Ref<Gui::Label> gemsCount;
    Engine::Ref<Engine::GameObject> visual;
    Engine::Ref<Gui::Sprite> crystal;
    std::vector<GemsCountEffect> countEffects;

    void Init(const std::string& playerId) override;
    void Refresh() override;
    void Show(int32_t n);
    void OnScoreChanged(const std::string& playerId, Modes::ScoreType type, int32_t amount);

    const std::string& PlayerId() const { return playerId_; }
    int32_t Count() const { return count_; }

    void OnDestroy() override;

private:
    void Unsubscribe();
    std::string playerId_;
    int32_t count_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory::Hud
