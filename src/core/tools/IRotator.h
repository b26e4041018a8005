#pragma once
#include <glm/glm.hpp>

namespace Core {

// A component that turns its object at a set rate, read and set by the parts that steer it
// (a saw turns the other way on its run back) without knowing the component's own layer.
class IRotator {
public:
    virtual ~IRotator() = default;
    virtual glm::vec3 EulersPerSecond() const = 0;
    virtual void SetEulersPerSecond(glm::vec3 eulers) = 0;
};

}  // namespace Core
