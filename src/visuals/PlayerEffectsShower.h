#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/player/entity/PlayerEffectType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "visuals/PlayerEffectPoolItem.h"
#include "visuals/TranferEffectData.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Quillory::Match {
class BasePlayerEffect;
class PlayerBaseEntity;
}  // namespace Quillory::Match

namespace Quillory {

class PlayerSpecificEffects;

// The pooled effects shown on one player (healing, damage up, immortality, ...): by type for the
// local rules, by effect record for remote call 24. At most one effect per pool record is shown.
class PlayerEffectsShower : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<PlayerEffectPoolItem> listPoolEffects;
    Engine::Ref<Engine::Transform> effectsParent;

    // Offered to the network controller; nothing here raises them.
    Engine::Event<const std::string&, bool> EffectToggled;
    Engine::Event<const std::string&, float> EffectTimed;

    // The character's own effects replace the defaults of their types.
    void Init(PlayerSpecificEffects* specific, Match::PlayerBaseEntity* player);

    // False when the type has no template; true otherwise, also when it is shown already.
    bool Show(Match::PlayerEffectType type, float duration);
    bool ShowEffect(Match::PlayerEffectType type);
    bool Hide(Match::PlayerEffectType type);

    bool ShowRecord(const TranferEffectData& record);
    void HideRecord(const TranferEffectData& record);
    bool ShowTimed(const TranferEffectData& record, float duration);
    void HideAll();

    // The record a peer's names describe, built only from this shower's configured dealers; none
    // when a non-empty name is not one of them.
    std::optional<TranferEffectData> RecordFromNames(const TranferEffectData::Names& names) const;
    bool IsConfiguredRecord(const std::string& recordName) const;

    Core::PoolItemDealer* DealerOf(Match::PlayerEffectType type) const;
    Match::BasePlayerEffect* ShownEffect(const std::string& recordName) const;
    size_t ShownCount() const { return shownEffects_.size(); }
    Match::PlayerBaseEntity* Player() const { return player_.Get(); }

    void OnDestroy() override;

private:
    TranferEffectData RecordOf(Match::PlayerEffectType type) const;
    Match::BasePlayerEffect* ShowDealer(Core::PoolItemDealer& dealer);
    void Release(const std::string& recordName);
    void Unsubscribe();
    Engine::Routine AfterDelay(float seconds, std::function<void()> action);

    // Own copies of every configured dealer, so that no pointer outlives its owner.
    std::vector<std::unique_ptr<Core::PoolItemDealer>> dealers_;
    // Each player copy keeps one: a slot per known type rather than a tree node per entry; a type
    // outside the enumeration (set by code, never read from a template) goes to the short list.
    static constexpr size_t kTypeSlots = static_cast<size_t>(Match::PlayerEffectType::HealParticleLoop) + 1;
    std::array<Core::PoolItemDealer*, kTypeSlots> dealersByType_{};
    std::vector<std::pair<Match::PlayerEffectType, Core::PoolItemDealer*>> otherTypes_;
    static std::optional<size_t> TypeSlot(Match::PlayerEffectType type);
    std::map<std::string, Core::PoolItemDealer*> shownDealers_;
    std::map<std::string, Engine::Ref<Match::BasePlayerEffect>> shownEffects_;
    // Which showing of a record is current: a pooled object comes back for the next showing, so a
    // timer tells its own showing by this number, not by the object.
    std::map<std::string, uint64_t> shownSerial_;
    uint64_t nextSerial_ = 0;
    Engine::Ref<Match::PlayerBaseEntity> player_;
};

}  // namespace Quillory
