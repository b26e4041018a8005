/*
 * Combines a slot's position, change date and mode entry into the values the lobby shows. Texts
 * are looked up on each call, while the marker tag is built once.
 */
#include "modes/slots/GameModeSlot.h"

#include <algorithm>

#include "modes/slots/ModeSlotMarkers.h"
#include "net/ZenithTime.h"
#include "platform/localisation/Localization.h"

namespace Quillory::GameModesSelection {

GameModeSlot::GameModeSlot(int32_t index, Engine::DateTime date, std::shared_ptr<const GameModeSlotInfo> info)
    : index_(index), date_(date), info_(info ? std::move(info) : std::make_shared<const GameModeSlotInfo>()) {
    markerTag_ = ModeSlotMarkers::MarkerTag(this);
}

int64_t GameModeSlot::DateUnixSeconds() const {
    if (dateUnixSeconds_ > 0) return dateUnixSeconds_;
    const int64_t ticks = date_.Ticks() - Engine::DateTime::UnixEpochTicks;
    int64_t seconds = ticks / Engine::TimeSpan::TicksPerSecond;
    // Integer division rounds towards zero, so one tick before 1970 would give 0; the correction
    // makes it -1.
    if (ticks % Engine::TimeSpan::TicksPerSecond < 0) --seconds;
    if (seconds > 0) dateUnixSeconds_ = seconds;
    return seconds;
}

namespace {

std::optional<std::string> Localised(const std::string& key) {
    if (key.empty()) return std::nullopt;
    return Localisation::Localization::Get(key);
}

}  // namespace

std::optional<std::string> GameModeSlot::Title() const { return Localised(info_->TitleKey); }
std::optional<std::string> GameModeSlot::Description() const { return Localised(info_->DescriptionKey); }

std::optional<int64_t> GameModeSlot::TimeLeft() const { return TimeLeftAt(ZenithTime::NowSecondsOrEstimate()); }

std::optional<int64_t> GameModeSlot::TimeLeftAt(int64_t nowSeconds) const {
    // A time of zero or less means no server time is known, which differs from 0 seconds left.
    if (nowSeconds <= 0) return std::nullopt;
    return std::max<int64_t>(0, DateUnixSeconds() - nowSeconds);
}

}  // namespace Quillory::GameModesSelection
