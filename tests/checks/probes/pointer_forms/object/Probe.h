#pragma once
// A pointer to the base of every world object.
namespace Engine {
class Object {};
}  // namespace Engine

namespace Probe {
struct Memo {
    const Engine::Object* seen = nullptr;
};
}  // namespace Probe
