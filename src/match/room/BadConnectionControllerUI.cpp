#include "match/room/BadConnectionControllerUI.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

BadConnectionControllerUI* BadConnectionControllerUI::Instance() {
    return Engine::World::Current().Statics<BadConnectionControllerUI>().instance.Get();
}

BadConnectionControllerUI::Defaults& BadConnectionControllerUI::GetDefaults() {
    return Engine::World::Current().Statics<BadConnectionControllerUI>().defaults;
}

void BadConnectionControllerUI::Awake() {
    auto& s = world()->Statics<BadConnectionControllerUI>();
    s.instance = this;
    if (!readConfig) readConfig = s.defaults.readConfig;
    if (!reportMaximum) reportMaximum = s.defaults.reportMaximum;
    if (!readConfig) return;
    const auto config = readConfig();
    if (!config) return;
    auto get = [&](const char* key) {
        auto it = config->find(key);
        return it == config->end() ? 0 : it->second;
    };
    enabled_ = get("enable") == 1;
    timeBeforeChangeLevel_ = get("timeBeforeChangeLevel");
}

void BadConnectionControllerUI::OnDestroy() {
    auto& s = world()->Statics<BadConnectionControllerUI>();
    if (s.instance == this) s.instance = nullptr;
}

void BadConnectionControllerUI::SetLevel(bool isLocalPlayer, int32_t level, int32_t maximum) {
    if (!enabled_ || !isLocalPlayer) return;
    if (level > 0 && maximum > matchMaximum_) matchMaximum_ = maximum;
    const double now = Engine::Time::time();
    if (!changeTime_ || now - *changeTime_ > timeBeforeChangeLevel_) changeTime_ = now;
    pending_ = level;
    received_ = true;
}

void BadConnectionControllerUI::Update() {
    if (!enabled_ || !received_ || pending_ == shown_ || !changeTime_) return;
    if (Engine::Time::time() - *changeTime_ <= timeBeforeChangeLevel_) return;
    if (showLevel) showLevel(pending_);
    shown_ = pending_;
}

void BadConnectionControllerUI::OnMatchFinished() {
    if (reportMaximum) reportMaximum(matchMaximum_);
}

void BadConnectionControllerUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BadConnectionControllerUI>("BadConnectionControllerUI");
}

}  // namespace Quillory::Match
