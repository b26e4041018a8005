#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}

namespace Quillory::Match {

// Shows the local player the bad-connection level the room plugin reports, once a level has held
// for "timeBeforeChangeLevel" seconds: 2 blocks input, shooting and the ability button, 1 warns,
// 0 clears.
class BadConnectionControllerUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The composition root's defaults for a controller whose own functions are unset.
    struct Defaults {
        std::function<std::optional<std::map<std::string, int32_t>>()> readConfig;
        std::function<void(int32_t maximum)> reportMaximum;
    };
    struct Statics {
        Engine::Ref<BadConnectionControllerUI> instance;
        Defaults defaults;
    };
    static Defaults& GetDefaults();
    static BadConnectionControllerUI* Instance();
    // The five values the room plugin judges a connection by ("enable", "firstLevel",
    // "fixFirstLevel", "secondLevel", "fixSecondLevel"), read through the defaults' reader; none
    // when the document is absent.
    static std::optional<std::array<int32_t, 5>> PluginRules();

    // The "BadConnection" configuration as a text-to-integer table; none when it is absent.
    std::function<std::optional<std::map<std::string, int32_t>>()> readConfig;
    // Shown at level 1 and 2 / at level 2 only.
    std::vector<Engine::Ref<Engine::GameObject>> blockObjectsFirstLevel;
    std::vector<Engine::Ref<Engine::GameObject>> blockObjectsSecondLevel;
    // Applies a shown level beyond the two object lists; unset: the world's IBadConnectionEffects.
    std::function<void(int32_t level)> showLevel;
    // Reports the match maximum when the match finishes.
    std::function<void(int32_t maximum)> reportMaximum;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetLevel(bool isLocalPlayer, int32_t level, int32_t maximum);
    void OnMatchFinished();

    bool Enabled() const { return enabled_; }
    int32_t ShownLevel() const { return shown_; }
    int32_t MatchMaximum() const { return matchMaximum_; }

private:
    bool enabled_ = false;
    double timeBeforeChangeLevel_ = 0.0;
    bool received_ = false;
    int32_t pending_ = 0;
    int32_t shown_ = 0;
    int32_t matchMaximum_ = 0;
    std::optional<double> changeTime_;
};

}  // namespace Quillory::Match
