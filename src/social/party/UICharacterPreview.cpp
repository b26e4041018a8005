/*
 * Fills a lobby stage element with a player's name, trophies, level and cat, and builds the menu
 * for a tap on it. SetMember draws from a player's public record, whereas Refresh only passes the
 * squad's state on to the bubbles. The tap handler uses the id from either path and reaches lobby
 * services through the links in the world's statics, so those must be set before their entries can
 * appear.
 */
#include "social/party/UICharacterPreview.h"

#include <algorithm>
#include <cctype>

#include "lobby/characters/CharacterPreview.h"
#include "lobby/players/PlayerPublicInfo.h"
#include "platform/engine/World.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadController.h"
#include "social/party/SquadSuggestCat.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

namespace Quillory::UI {

namespace {

// Compares ids without regard to letter case, so "Ab1" equals "aB1". The size check comes first
// because std::equal with three iterators would read past a shorter second string.
bool SameId(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void SetText(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (Gui::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

UICharacterPreview::Statics& UICharacterPreview::S() {
    return Engine::World::Current().Statics<UICharacterPreview>();
}

void UICharacterPreview::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<UICharacterPreview>("UICharacterPreview");
    BindFields(b);
}

void UICharacterPreview::SetMember(const Lobby::PlayerPublicInfo& info, bool showInfo, const Party::SquadInfo&,
                                   int32_t addedTrophies, const std::string& character) {
    // A snapshot taken at this call; a later Refresh does not update it.
    wasInSquad_ = Party::SquadController::IsInSquad();
    playerId_ = info.Id.value_or(std::string());
    if (Engine::GameObject* c = containerInfo.Get()) c->SetActive(showInfo);
    SetText(userNameLabel, info.Nick.value_or(std::string()));
    const int32_t catTrophies = info.CurrentCat ? info.CurrentCat->Trophies : 0;
    const int32_t catLevel = info.CurrentCat ? info.CurrentCat->Level : 0;
    // With 20 added trophies and a cat holding 310 the label shows 330; without a current cat it
    // shows 20.
    SetText(trophiesLabel, std::to_string(addedTrophies + catTrophies));
    // The level shown is at least 1, even without a current cat.
    SetText(levelLabel, std::to_string(std::max(catLevel, 1)));
    std::string name = character;
    // An explicit character wins; the catalog is asked only when none was given, and an index it
    // does not know leaves the name empty.
    if (name.empty() && info.CurrentCat) {
        if (auto key = ItemCatalog::Instance().GetItemKey(info.CurrentCat->Index)) name = key->Name;
    }
    const std::string skin = info.Skin.value_or(std::string());
    if (Lobby::CharacterPreview* preview = characterPreview.Get()) preview->ShowCharacter(name, skin);
}

void UICharacterPreview::Refresh(const Party::SquadInfo& squad) {
    for (const auto& bubble : _memberBubbleElements) {
        if (auto* b = bubble.Get()) {
            b->Setup(squad, memberId_, leader_);
            b->Refresh(squad);
        }
    }
}

// Bubbles start hidden whenever the element is enabled, until a Refresh sets them up from the
// squad.
void UICharacterPreview::OnEnable() {
    for (const auto& bubble : _memberBubbleElements) {
        if (auto* b = bubble.Get()) b->Hide();
    }
}

void UICharacterPreview::U_ClickOnPlayer() {
    // A stage element set up by the squad knows its member by the squad's id.
    const std::string id = playerId_.empty() ? memberId_ : playerId_;
    // No menu opens for an element without a player or for the player's own.
    if (id.empty() || SameId(id, MyPlayerInfo::PlayerId())) return;
    const Links& links = S().links;
    Engine::Transform* parent = links.menuParent ? links.menuParent() : nullptr;
    if (!parent) parent = transform()->root();
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    std::vector<PlayerContextActionPanel::PlayerContextAction> actions;
    if (links.openProfile) {
        // The link is copied into the action, so a later change to the statics does not affect an
        // open menu.
        actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey(kProfileKey, [id, parent, open = links.openProfile] {
            open(id, parent);
        }));
    }
    // Without an isFriend link nobody counts as a friend, so the invitation is offered if its own
    // link is set.
    const bool friendAlready = links.isFriend && links.isFriend(id);
    if (!friendAlready && links.sendFriendInvite) {
        actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey(
            kInviteKey, [id, invite = links.sendFriendInvite] { invite(id); }));
    }
    // A squad mate may be suggested a cat; the master may also kick.
    if (Party::SquadController::IsInSquad() && Party::SquadController::Current().HasMember(id)) {
        actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey(
            kSuggestCatKey, [id] { Party::SquadSuggestCat::Show(id); }));
        if (Party::SquadController::IsSquadMaster()) {
            actions.push_back(PlayerContextActionPanel::PlayerContextAction::FromKey(
                kKickKey, [id] { Party::SquadController::KickPlayer(id); }));
        }
    }
    PlayerContextActionPanel::Show(parent, popUpWindowTransform.Get(), actions, glm::vec3(0.0f));
}

}  // namespace Quillory::UI
