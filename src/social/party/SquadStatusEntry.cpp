#include "social/party/SquadStatusEntry.h"

#include <algorithm>
#include <cctype>

#include "lobby/LobbyController.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadController.h"
#include "social/party/SquadMemberStatus.h"
#include "social/party/SquadSuggestCat.h"
#include "ui/RefList.h"
#include "ui/choice/NicknameText.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

namespace Quillory::Party {

namespace {
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void ShowLabel(const Engine::Ref<Gui::Label>& label, bool on) {
    if (auto* l = label.Get()) l->gameObject()->SetActive(on);
}
std::string TextOf(const Engine::Ref<Gui::Label>& label) { return label ? label->text() : std::string(); }
bool SameId(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

void SquadStatusEntry::Refresh(const SquadInfo& squad) {
    Show();
    const SquadMemberStatus status = squad.GetMember(memberId_);
    ShowLabel(statusLabel, status != SquadMemberStatus::None);
    Put(statusLabel, NameOf(status));
    const Lobby::PlayerPublicInfo* info = nullptr;
    if (Lobby::PlayersInfoService::Exists()) {
        const auto& infos = Lobby::PlayersInfoService::Instance().FriendInfos;
        if (const auto it = infos.find(memberId_); it != infos.end()) info = it->second.get();
    }
    const bool mine = SameId(memberId_, MyPlayerInfo::PlayerId());
    ShowLabel(labelName, !mine);
    const bool numbers = mine || (info && info->CurrentCat);
    ShowLabel(labelLevel, numbers);
    ShowLabel(labelThrophy, numbers);
    if (mine) {
        if (const auto cat = Player::MyPlayerInfo::SelectedCatItem()) {
            Put(labelLevel, std::to_string(cat->Level()));
            Put(labelThrophy, std::to_string(cat->Trophies()));
        }
    } else if (info) {
        // The nickname is the member's writing: its mark-up goes.
        Put(labelName, NicknameText::StripMarkup(info->Nick.value_or(std::string())));
        if (info->CurrentCat) {
            Put(labelLevel, std::to_string(info->CurrentCat->Level));
            Put(labelThrophy, std::to_string(info->CurrentCat->Trophies));
        }
    }
    for (const auto& bubble : _memberBubbleElements) {
        if (auto* b = bubble.Get()) {
            b->Setup(squad, memberId_, leader_);
            b->Refresh(squad);
        }
    }
    if (auto* star = leaderStar.Get()) star->SetActive(leader_);
    if (auto* t = table.Get()) t->Reposition();
}

void SquadStatusEntry::U_ClickOnPlayer() {
    if (SameId(memberId_, MyPlayerInfo::PlayerId())) return;
    auto* lobby = Lobby::LobbyController::Instance();
    Engine::Transform* parent = lobby ? lobby->transform() : transform()->root();
    const std::string id = memberId_;
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    std::vector<PlayerContextActionPanel::PlayerContextAction> actions;
    actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey(
        "key_0116", [id] { PlayerProfile::OtherPlayerProfileWindow::Show(id, std::string()); }));
    actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey("key_0730", [id] { SquadSuggestCat::Show(id); }));
    if (SquadController::IsSquadMaster()) {
        actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey("key_0231", [id] { SquadController::KickPlayer(id); }));
    }
    Engine::Transform* anchor = labelName ? labelName->transform() : transform();
    PlayerContextActionPanel::Show(parent, anchor, actions, glm::vec3(0.0f));
}

std::string SquadStatusEntry::Describe() const {
    std::string out = memberId_ == MyPlayerInfo::PlayerId() ? "me" : TextOf(labelName);
    if (labelLevel && labelLevel->gameObject()->activeSelf()) out += ", level " + TextOf(labelLevel);
    if (labelThrophy && labelThrophy->gameObject()->activeSelf()) out += ", trophies " + TextOf(labelThrophy);
    if (statusLabel && statusLabel->gameObject()->activeSelf()) out += ", " + TextOf(statusLabel);
    if (leader_) out += ", leader";
    return out;
}

bool SquadStatusEntry::InvokeClick(std::string_view method) {
    if (method != "U_ClickOnPlayer") return false;
    U_ClickOnPlayer();
    return true;
}

void SquadStatusEntry::Register(Engine::ComponentRegistry& registry) {
    using E = SquadStatusEntry;
    registry.Register<E>("SquadStatusEntry")
        .Reference("labelName", &E::labelName)
        .Reference("labelLevel", &E::labelLevel)
        .Reference("labelThrophy", &E::labelThrophy)
        .Reference("statusLabel", &E::statusLabel)
        .Reference("leaderStar", &E::leaderStar)
        .Reference("buttonContext", &E::buttonContext)
        .Reference("table", &E::table)
        .Setter("_memberBubbleElements", UI::RefList(&E::_memberBubbleElements));
}

}  // namespace Quillory::Party
