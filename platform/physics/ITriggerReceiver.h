#pragma once

namespace Engine {

class Collider;

// Components on a collider's object that hear when another collider enters, stays in or leaves
// a trigger the two share (either side being a trigger). Called from the fixed step.
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

}  // namespace Engine
