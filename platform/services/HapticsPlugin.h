#pragma once
#include <vector>

namespace Services {

// Desktop stand-in for the haptics-engine plugin (Core Haptics on iPhone): whether the device has
// the engine is a setting; transient events and stops are recorded.
class HapticsPlugin {
public:
    struct Transient {
        float intensity;
        float sharpness;
        double realtime;  // real seconds since start-up when it played
    };

    static HapticsPlugin& Current();

    bool supported = false;
    std::vector<Transient> transients;
    int stops = 0;

    bool IsSupported() const { return supported; }
    // Both values are clamped to 0..1, as the engine does.
    void PlayTransient(float intensity, float sharpness);
    void Stop() { ++stops; }
};

}  // namespace Services
