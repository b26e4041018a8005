#pragma once
#include <cstdint>
#include <string>

#include "abilities/BaseInGameAbiltiesReceiving.h"

namespace Quillory::Modes {

// Abilities bought with points: the local player earns a point a second while alive (kills and
// gems add more), and an ability may be used once the points reach its price, which it costs.
class GemsGrabInGameAbiltiesReceiving : public Abilities::BaseInGameAbiltiesReceiving {
public:
    int32_t maxPoints = 240;
    float pointPeriod = 1.0f;
    float accumulator = 0.0f;

    // The in-match abilities table's price; 0 when absent.
    static int32_t Price(const std::string& name);

    void Init(Abilities::PlayerAbilitiesController* controller) override;
    void OnAbilityActivated(const std::string& name) override;
    void OnAbilityDeactivated(const std::string& name) override;
    bool CanActivateAbility(const std::string& name, int32_t index) override;

    void Update() override;

private:
    std::string OwnId() const;
};

}  // namespace Quillory::Modes
