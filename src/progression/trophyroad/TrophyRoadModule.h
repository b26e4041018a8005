#pragma once

namespace Quillory {

// The module of the trophy road and its seasons: its template classes and wiring join here as they are built.
class TrophyRoadModule {};

}  // namespace Quillory
