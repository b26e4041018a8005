#pragma once
#include <functional>

namespace Core {

// The storage-explanation window as the first scene uses it (the lobby subsystem provides it).
class IStorageExplanationWindow {
public:
    virtual ~IStorageExplanationWindow() = default;
    virtual void SetContinueCallback(std::function<void()> callback) = 0;
    virtual void SetVisibiliity(bool visible) = 0;
};

}  // namespace Core
