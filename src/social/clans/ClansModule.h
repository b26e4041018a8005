#pragma once

namespace Quillory {

// The module of the clans: its template classes and wiring join here as they are built.
class ClansModule {};

}  // namespace Quillory
