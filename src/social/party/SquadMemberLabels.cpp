/*
 * Fills and describes the labels that present a squad member. Fill takes the numbers from the
 * selected cat for the local player and from the players' info service for others, and hides the
 * labels it has no data source for. Describe then reads the labels back, so its line follows what
 * is on display.
 */
#include "social/party/SquadMemberLabels.h"

#include <algorithm>
#include <cctype>

#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/GameObject.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Party {

namespace {
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void ShowLabel(const Engine::Ref<Gui::Label>& label, bool on) {
    if (auto* l = label.Get()) l->gameObject()->SetActive(on);
}
bool Shown(const Engine::Ref<Gui::Label>& label) { return label && label->gameObject()->activeSelf(); }
std::string TextOf(const Engine::Ref<Gui::Label>& label) { return label ? label->text() : std::string(); }
}  // namespace

// The size check must come first, since std::equal reads as many characters from b as a has. The
// casts matter too: std::tolower is undefined for negative char values. "aB1" and "Ab1" match.
bool SquadMemberLabels::SameId(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool SquadMemberLabels::IsMine(const std::string& memberId) { return SameId(memberId, MyPlayerInfo::PlayerId()); }

void SquadMemberLabels::Fill(const std::string& memberId, const Engine::Ref<Gui::Label>& name,
                             const Engine::Ref<Gui::Label>& level, const Engine::Ref<Gui::Label>& trophies) {
    const Lobby::PlayerPublicInfo* info = nullptr;
    if (Lobby::PlayersInfoService::Exists()) {
        const auto& infos = Lobby::PlayersInfoService::Instance().FriendInfos;
        if (const auto it = infos.find(memberId); it != infos.end()) info = it->second.get();
    }
    const bool mine = IsMine(memberId);
    // The local player's own name is not shown; Describe writes "me" in its place.
    ShowLabel(name, !mine);
    // Another member's numbers need a record that includes a current cat; with only a nickname
    // known, the name is filled and both number labels are hidden.
    const bool numbers = mine || (info && info->CurrentCat);
    ShowLabel(level, numbers);
    ShowLabel(trophies, numbers);
    if (mine) {
        if (const auto cat = Player::MyPlayerInfo::SelectedCatItem()) {
            Put(level, std::to_string(cat->Level()));
            Put(trophies, std::to_string(cat->Trophies()));
        }
    } else if (info) {
        // A record without a nickname gives an empty name, not the text left from an earlier
        // member.
        Put(name, NicknameText::StripMarkup(info->Nick.value_or(std::string())));
        if (info->CurrentCat) {
            Put(level, std::to_string(info->CurrentCat->Level));
            Put(trophies, std::to_string(info->CurrentCat->Trophies));
        }
    }
}

std::string SquadMemberLabels::Describe(const std::string& memberId, const Engine::Ref<Gui::Label>& name,
                                        const Engine::Ref<Gui::Label>& level, const Engine::Ref<Gui::Label>& trophies,
                                        const Engine::Ref<Gui::Label>& status, bool leader) {
    std::string out = IsMine(memberId) ? "me" : TextOf(name);
    // Hidden labels can still hold old text, so only active ones are added. A local leader with
    // level 9 and 300 trophies and no status shown reads "me, level 9, trophies 300, leader".
    if (Shown(level)) out += ", level " + TextOf(level);
    if (Shown(trophies)) out += ", trophies " + TextOf(trophies);
    if (Shown(status)) out += ", " + TextOf(status);
    if (leader) out += ", leader";
    return out;
}

}  // namespace Quillory::Party
