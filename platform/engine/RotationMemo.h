#pragma once
#include <cstring>

#include <glm/gtc/quaternion.hpp>

namespace Engine {

// A value worked out of a rotation, kept until the rotation's bits change: most objects turn on
// few frames. Compared by bits, so a sign of zero or a NaN gives the same value as before.
template <class T>
class RotationMemo {
public:
    template <class Work>
    const T& Get(const glm::quat& rotation, Work&& work) {
        if (!have_ || std::memcmp(&rotation, &of_, sizeof rotation) != 0) {
            of_ = rotation;
            value_ = work(rotation);
            have_ = true;
        }
        return value_;
    }

private:
    glm::quat of_{1, 0, 0, 0};
    T value_{};
    bool have_ = false;
};

}  // namespace Engine
