#pragma once
#include <cstdint>
#include <vector>

namespace Services {

enum class ImpactStyle : int32_t { Light = 0, Medium = 1, Heavy = 2 };

// Desktop stand-in for the platform's simple impact service (the older taptic impulses); whether
// the device offers it is a setting; impulses are recorded.
class ImpactFeedback {
public:
    struct Impulse {
        ImpactStyle style;
        double realtime;
    };

    static ImpactFeedback& Current();

    bool available = false;
    std::vector<Impulse> impulses;

    bool IsAvailable() const { return available; }
    void Impact(ImpactStyle style);
};

}  // namespace Services
