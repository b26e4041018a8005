#pragma once
#include <functional>

namespace Quillory::Match {

// The three values a weapon reads again for every shot; zero until bound.
struct WeaponParameters {
    std::function<float()> damage = [] { return 0.0f; };
    std::function<float()> bulletSpeed = [] { return 0.0f; };
    std::function<float()> range = [] { return 0.0f; };
};

}  // namespace Quillory::Match
