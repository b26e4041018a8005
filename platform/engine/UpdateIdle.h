#pragma once

namespace Engine {

class Behaviour;

// For a behaviour whose Update does nothing most frames: marked idle, the Update pass passes it
// over; marked busy again, it takes its place in creation order, so every Update that does
// something runs as before, in the same order. Only for an Update that is a no-op while idle.
void SetUpdateIdle(Behaviour& b, bool idle);

}  // namespace Engine
