#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

// A designer's note on an object.
class NoteSticker : public Engine::Behaviour {
public:
    std::string note;
};

}  // namespace Quillory::UI
