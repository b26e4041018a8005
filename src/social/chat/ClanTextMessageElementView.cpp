/*
 * Fills a player's chat line from a message, taking the role from the current clan's member list
 * at the time of showing. AgeText is static and gets the clock as an argument, so other views can
 * share it.
 */
#include "social/chat/ClanTextMessageElementView.h"

#include <cmath>

#include "core/time/HollTime.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/Clan.h"
#include "social/clans/ClansController.h"

namespace Quillory::Chat {

namespace {
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
}  // namespace

// With a time stamp of 1000.5, a clock of 1060 gives 59.5 seconds and "Now", while 1061 gives
// 60.5, which is rounded down to 60 and formatted.
std::string ClanTextMessageElementView::AgeText(double timeStamp, int64_t nowUnixSeconds) {
    const double seconds = static_cast<double>(nowUnixSeconds) - timeStamp;
    // A pending message lies ahead of the clock: it reads as now.
    if (!(seconds >= 60.0)) return "Now";
    const std::string text = Core::HollTime::FormatDuration(static_cast<int64_t>(std::floor(seconds)), " ", "", false, true);
    // An empty result from the formatter would leave the label blank, so it falls back to "Now".
    return text.empty() ? std::string("Now") : text;
}

void ClanTextMessageElementView::Show(const ClanChatMessage& message) {
    gameObject()->SetActive(true);
    // A message without a sender id never counts as the player's own.
    const bool mine = message.SenderID && *message.SenderID == MyPlayerInfo::PlayerId();
    Put(nameLabel, mine ? std::string("You") : message.SenderDisplayName());
    Put(messageLabel, message.DisplayText());
    // The local clan pointer keeps the clan alive while member points into it.
    const auto clan = Clans::ClansController::CurrentClan();
    const auto* member = clan && message.SenderID ? clan->MemberById(*message.SenderID) : nullptr;
    // This text also stands when there is no current clan or no sender id, since member is null
    // then too.
    Put(roleLabel, member ? member->ColouredRoleLabel() : std::string("Left from clan"));
    Put(timeLabel, AgeText(message.TimeStamp, Core::HollTime::UnixNowSeconds()));
}

void ClanTextMessageElementView::Register(Engine::ComponentRegistry& registry) {
    using V = ClanTextMessageElementView;
    registry.Register<V>("ClanTextMessageElementView")
        .Reference("nameLabel", &V::nameLabel)
        .Reference("roleLabel", &V::roleLabel)
        .Reference("timeLabel", &V::timeLabel)
        .Reference("messageLabel", &V::messageLabel);
}

}  // namespace Quillory::Chat
