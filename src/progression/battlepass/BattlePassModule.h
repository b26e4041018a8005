#pragma once

namespace Quillory {

// The module of the battle pass: its template classes and wiring join here as they are built.
class BattlePassModule {};

}  // namespace Quillory
