/*
 * Gives Singleton::Init a common hook to call on each new instance.
 */
#pragma once

namespace Core {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void InitializeInternal() = 0;
};

}  // namespace Core
