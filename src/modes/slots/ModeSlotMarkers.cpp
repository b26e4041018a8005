/*
 * Ties a slot to its "new" badge through a text tag made from its position and date. Because the
 * date is part of the tag, a mark left for an earlier date does not match the slot's next one.
 */
#include "modes/slots/ModeSlotMarkers.h"

#include <vector>

#include "core/tools/TextUtils.h"
#include "modes/slots/GameModeSlot.h"
#include "ui/markers/MarkersController.h"

namespace Quillory::GameModesSelection {

using Markers::MarkersController;
using Markers::MarkerStorageKind;
using Method = ZAZozidur::TagCompareMethod;

std::optional<std::string> ModeSlotMarkers::MarkerTag(const GameModeSlot* slot) {
    if (!slot) return std::nullopt;
    // The GameModeSlot constructor calls this before its tag is set, so only the position and the
    // date may be read here.
    const std::vector<std::optional<std::string>> parts{std::string(Root), std::to_string(slot->Index()),
                                                        std::to_string(slot->DateUnixSeconds())};
    return ZAZozidur::TextUtils::JoinPath(&parts);
}

bool ModeSlotMarkers::HasNewMark(const GameModeSlot* slot) {
    const auto tag = slot ? slot->MarkerTag() : std::nullopt;
    return tag && MarkersController::Instance().HasMarkers(*tag, Method::ExactAll, MarkerStorageKind::All);
}

void ModeSlotMarkers::ClearNewMark(const GameModeSlot* slot) {
    const auto tag = slot ? slot->MarkerTag() : std::nullopt;
    if (tag) MarkersController::Instance().RemoveMarkers(*tag, -1, Method::ExactAll, MarkerStorageKind::All);
}

}  // namespace Quillory::GameModesSelection
