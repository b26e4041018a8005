#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pools/PoolItemDealer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "visuals/TranferEffectData.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Realtime {
class RealtimeView;
}
namespace Quillory::Match {
class BasePlayerEffect;
}

namespace Quillory {

// The effect display of a mob: remote call 24 shows, times or hides a pooled effect on it, in the
// teammate or the enemy variant. Only the records configured on the mob may be shown, and only
// calls from the mob's controlling client are taken.
class EffectsShower : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr float kMaxRemoteSeconds = 30.0f;

    Engine::Ref<Realtime::RealtimeView> view;
    Engine::Ref<Engine::Transform> effectsParent;
    // The records a call may name.
    std::vector<std::unique_ptr<Core::PoolItemDealer>> knownEffects;

    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;
    void HideAll();

    bool Show(const TranferEffectData& record);
    void Hide(const TranferEffectData& record);
    bool ShowTimed(const TranferEffectData& record, float duration);

    std::optional<TranferEffectData> RecordFromNames(const TranferEffectData::Names& names) const;
    Match::BasePlayerEffect* ShownEffect(const std::string& recordName) const;
    size_t ShownCount() const { return effects_.size(); }

    void OnDestroy() override { HideAll(); }

private:
    Match::BasePlayerEffect* ShowDealer(Core::PoolItemDealer& dealer);
    void Release(const std::string& recordName);
    Engine::Routine EndAfter(float seconds, std::string recordName, uint64_t serial);
    void EndShowing(const std::string& recordName, uint64_t serial);

    std::map<std::string, Core::PoolItemDealer*> dealers_;
    std::map<std::string, Engine::Ref<Match::BasePlayerEffect>> effects_;
    // Which showing of a record is current: a pooled object comes back for the next showing, so a
    // timer tells its own showing by this number, not by the object.
    std::map<std::string, uint64_t> shownSerial_;
    uint64_t nextSerial_ = 0;
};

}  // namespace Quillory
