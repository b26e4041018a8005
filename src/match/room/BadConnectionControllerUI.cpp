/*
 * Turns lag verdicts from the room plugin into a warning that does not flicker. SetLevel only
 * records the verdict and its time; Update applies it once the configured delay has passed and the
 * level differs from the one shown. Awake must read the configuration first, because the
 * controller stays disabled without it. The highest maximum seen is kept apart from the display
 * and handed out when the match ends.
 */
#include "match/room/BadConnectionControllerUI.h"

#include <string>

#include "match/room/IBadConnectionEffects.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "ui/RefList.h"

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
    // A function set on the controller itself wins over the world's default.
    if (!readConfig) readConfig = s.defaults.readConfig;
    if (!reportMaximum) reportMaximum = s.defaults.reportMaximum;
    if (!readConfig) return;
    const auto config = readConfig();
    if (!config) return;
    auto get = [&](const char* key) {
        auto it = config->find(key);
        // A missing key is logged and read as 0, so a missing "enable" leaves the controller off
        // and a missing delay means no wait beyond the next later frame.
        if (it != config->end()) return it->second;
        Engine::Debug::LogError(std::string("[BadConnection] no integer under the key ") + key);
        return 0;
    };
    enabled_ = get("enable") == 1;
    timeBeforeChangeLevel_ = get("timeBeforeChangeLevel");
}

std::optional<std::array<int32_t, 5>> BadConnectionControllerUI::PluginRules() {
    const auto& read = GetDefaults().readConfig;
    // Uses the defaults directly, so it works without a controller in the world.
    const auto config = read ? read() : std::nullopt;
    if (!config) return std::nullopt;
    static constexpr const char* kKeys[] = {"enable", "firstLevel", "fixFirstLevel", "secondLevel", "fixSecondLevel"};
    std::array<int32_t, 5> rules{};
    for (size_t i = 0; i < rules.size(); ++i) {
        // The order of kKeys fixes the order of the result; a missing key is logged and leaves its
        // slot at 0.
        const auto it = config->find(kKeys[i]);
        if (it != config->end()) {
            rules[i] = it->second;
        } else {
            Engine::Debug::LogError(std::string("[BadConnection] no integer under the key ") + kKeys[i]);
        }
    }
    return rules;
}

void BadConnectionControllerUI::OnDestroy() {
    auto& s = world()->Statics<BadConnectionControllerUI>();
    // A newer controller may have taken the slot in its own Awake and must keep it.
    if (s.instance == this) s.instance = nullptr;
}

void BadConnectionControllerUI::SetLevel(bool isLocalPlayer, int32_t level, int32_t maximum) {
    if (!enabled_ || !isLocalPlayer) return;
    // The verdict comes from the room plugin; a value outside its range is refused, not shown.
    if (level < 0 || level > 2 || maximum < -1) {
        Engine::Debug::LogError("[BadConnection] refused a lag verdict of level " + std::to_string(level) +
                                " and maximum " + std::to_string(maximum));
        return;
    }
    // Only a verdict above level 0 can raise the maximum, and it never falls during the
    // controller's life.
    if (level > 0 && maximum > matchMaximum_) matchMaximum_ = maximum;
    const double now = Engine::Time::time();
    // A verdict inside the running delay replaces the pending level without restarting the clock.
    // With a delay of 3, a verdict at 10 sets the time to 10; another at 12 leaves it there, and
    // the newer level is shown just after 13. One at 14 starts a new delay.
    if (!changeTime_ || now - *changeTime_ > timeBeforeChangeLevel_) changeTime_ = now;
    pending_ = level;
    received_ = true;
}

void BadConnectionControllerUI::Update() {
    if (!enabled_ || !received_ || pending_ == shown_ || !changeTime_) return;
    if (Engine::Time::time() - *changeTime_ <= timeBeforeChangeLevel_) return;
    if (showLevel) {
        showLevel(pending_);
    } else {
        Engine::Services::Of(*world()).Get<IBadConnectionEffects>().ApplyLevel(pending_);
    }
    const auto setActive = [](const std::vector<Engine::Ref<Engine::GameObject>>& list, bool on) {
        for (const auto& o : list) {
            if (Engine::GameObject* go = o.Get()) go->SetActive(on);
        }
    };
    // The lists nest: level 2 turns both on, level 1 only the first, level 0 turns both off.
    setActive(blockObjectsFirstLevel, pending_ >= 1);
    setActive(blockObjectsSecondLevel, pending_ >= 2);
    // Set last; from here the pending and shown levels match and the next frames return at the
    // top.
    shown_ = pending_;
    Engine::Debug::Log("[BadConnection] the connection warning shows level " + std::to_string(shown_));
}

void BadConnectionControllerUI::OnMatchFinished() {
    if (reportMaximum) reportMaximum(matchMaximum_);
}

void BadConnectionControllerUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BadConnectionControllerUI>("BadConnectionControllerUI")
        .Setter("blockObjectsFirstLevel", UI::RefList(&BadConnectionControllerUI::blockObjectsFirstLevel))
        .Setter("blockObjectsSecondLevel", UI::RefList(&BadConnectionControllerUI::blockObjectsSecondLevel));
}

}  // namespace Quillory::Match
