#pragma once

namespace Quillory {

// The module of the tutorials: its template classes and wiring join here as they are built.
class TutorialModule {};

}  // namespace Quillory
