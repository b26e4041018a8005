#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <glm/vec2.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Gui {
class Label;
}

namespace Quillory {

// Recognises taps aimed at enemies (a tight burst while the player has a target, or a tap right on
// one) and shows new players a short hint; also the first-steps shooting and ability reminders.
// Each shown message is counted under "we_tpsc" and reported to analytics.
class WrongEnemyTapChecker : public Engine::Behaviour {
public:
    static constexpr const char* kShownCountKey = "we_tpsc";
    static constexpr const char* kDefaultKey = "key_0516";
    static constexpr const char* kAbilityStepKey = "key_0517";
    static constexpr const char* kEmptyGroundKey = "key_0518";
    static constexpr const char* kAbilityKey = "key_0519";
    static constexpr int32_t kMaxHintedBattles = 4;
    static constexpr float kShootingReminderSeconds = 3.5f;
    static void Register(Engine::ComponentRegistry& registry);

    // The match as the checker reads it at one call.
    struct Situation {
        bool hasPlayer = false;  // a match controller with a local player
        bool hasTarget = false;
        int32_t battlesCount = 0;
        bool spamBannerShowing = false;
    };

    Engine::Ref<Engine::GameObject> wrongTapMessageObject;
    Engine::Ref<Gui::Label> wrongTapMessageLabel;
    float showLabelTime = 2.0f;
    float howLongStoreTapTime = 1.0f;
    int32_t maxTapStorageCount = 10;
    int32_t tapCountWhenCheck = 4;
    float maxSumDistance = 0.0f;  // 5 % of the screen height once started
    float targetRadiusPx = 0.0f;  // half the joystick's radius once started
    bool abilityStepMessage = false;
    bool EmptyGroundTap = false;

    // Raised for every recognised wrong tap, before deciding on the message.
    Engine::Event<> WrongTapDetected;

    // The joystick's reports, read against the current match.
    void RegisterTap(glm::vec2 screenPx);
    bool RegisterMobTap(glm::vec2 screenPx);
    void ResetTaps();
    void SetChecking(bool on);
    // The ability button pressed while the ability is not ready; `roundGateOpen` is false in a
    // battle-royale mode whose round is not in progress.
    void OnAbilityClickedWhileUnavailable(const Situation& s, bool roundGateOpen);

    // The same against a given situation.
    void RegisterTap(glm::vec2 screenPx, const Situation& s);
    bool RegisterMobTap(glm::vec2 screenPx, bool nearTarget, const Situation& s);
    void Tick(float dt, const Situation& s);
    void TickShootingReminder(float dt, bool shooting, const Situation& s);

    bool IsChecking() const { return checking_; }
    bool IsMessageShowing() const { return showing_; }
    const std::string& MessageKey() const { return messageKey_; }
    const std::vector<glm::vec2>& TapPositions() const { return positions_; }
    const std::vector<float>& TapAges() const { return ages_; }
    float CurrentSumDistance() const { return currentSumDistance_; }
    static int32_t ShownCount();

    // The screen-dependent limits; also run by whoever adds the checker mid-frame.
    void Configure();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Situation Read() const;
    // Waits for the in-match ability interface's first button, then hears its presses while not ready.
    void HookAbilityButton();
    bool AbilityRoundGateOpen() const;
    bool NearTarget(glm::vec2 screenPx) const;
    void Store(glm::vec2 screenPx);
    bool Collecting(const Situation& s) const { return s.hasTarget || EmptyGroundTap; }
    void React(const Situation& s);
    void ShowMessage();
    void PlaceMessage();
    void HideMessage();

    std::vector<float> ages_;
    std::vector<glm::vec2> positions_;
    float currentSumDistance_ = 0.0f;
    bool showing_ = false;
    float messageTimer_ = 0.0f;
    std::string messageKey_;
    bool abilityFlag_ = false;
    bool checking_ = false;
    float shootingProgress_ = 0.0f;
    bool reminderDue_ = false;
    Engine::Connection abilityPressed_;
};

}  // namespace Quillory
