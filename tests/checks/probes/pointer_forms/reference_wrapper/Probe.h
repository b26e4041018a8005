#pragma once
// A std::reference_wrapper to a game object, inside a container.
#include <functional>
#include <optional>

namespace Engine {
class GameObject {};
}  // namespace Engine

namespace Probe {
struct Memo {
    std::optional<std::reference_wrapper<const Engine::GameObject>> last;
};
}  // namespace Probe
