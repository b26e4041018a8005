#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A designer's note on an object.
class NoteSticker : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string note;
};

}  // namespace Quillory::UI
