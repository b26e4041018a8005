#pragma once
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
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
        if (from == identity_ && object_.Get()) return to_.Get();
        To* to = dynamic_cast<To*>(from);
        const auto* object = dynamic_cast<const Engine::Object*>(from);
        if (object && object->worldId().generation != 0) {
            identity_ = from;
            object_ = Engine::Ref<const Engine::Object>(object);
            to_ = to;
        } else {
            identity_ = nullptr;
            object_ = nullptr;
            to_ = nullptr;
        }
        return to;
    }

private:
    const void* identity_ = nullptr;  // compared with the next source, never followed
    Engine::Ref<const Engine::Object> object_;
    Engine::RefTo<To> to_;
};

}  // namespace CombatConstructionSystem
