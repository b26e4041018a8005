#pragma once
#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Testing {

// What a player's finger does in the road tests: find a widget by name and tap its centre through
// the interface camera and input, as a touch would.
class Finger {
public:
    // The first object of that name below the root, depth first.
    static Engine::Transform* FindByName(Engine::Transform* root, const std::string& name);
    // False when there is no camera or widget, or something else is on top at the widget's centre.
    static bool Tap(Engine::GameObject* go);
};

}  // namespace Testing
