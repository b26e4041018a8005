#pragma once
#include <optional>
#include <string>

namespace Quillory::GameModesSelection {

class GameModeSlot;

// The "new mode" badge markers of the mode slots: one tag per slot position and slot date.
class ModeSlotMarkers {
public:
    static constexpr const char* Root = "gamemode.slot.new";

    // "gamemode.slot.new.<position>.<date in Unix seconds>"; none for no slot.
    static std::optional<std::string> MarkerTag(const GameModeSlot* slot);
    // Markers with exactly the slot's tag in any storage.
    static bool HasNewMark(const GameModeSlot* slot);
    static void ClearNewMark(const GameModeSlot* slot);
};

}  // namespace Quillory::GameModesSelection
