#pragma once
#include "platform/engine/RefTo.h"

namespace CombatConstructionSystem {

// One cast between two of an object's interfaces, kept while its source is the same live world
// object (a world object's type never changes while it lives). A cross-cast through a player's many
// bases costs thousands of instructions and the getters ask it of the same object frame after
// frame. A source that is not a world object is cast every time.
template <class From, class To>
class CombatCastMemo {
public:
    To* Cast(From* from) {
        if (!from) return nullptr;
        if (from == source_.Identity() && source_.Tracked() && !source_.Expired()) return to_.Get();
        To* to = dynamic_cast<To*>(from);
        source_ = from;
        if (source_.Tracked()) {
            to_ = Engine::RefTo<To>::SameObject(source_, to);
        } else {
            source_ = nullptr;
            to_ = nullptr;
        }
        return to;
    }

private:
    Engine::RefTo<From> source_;  // the source's identity and life
    Engine::RefTo<To> to_;        // the same object, so it lives exactly as long
};

}  // namespace CombatConstructionSystem
