#pragma once

namespace Quillory {

// The module of the chat rooms: its template classes and wiring join here as they are built.
class ChatModule {};

}  // namespace Quillory
