#pragma once
#include <functional>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "ui/RefList.h"
#include <vector>
#include "social/party/SquadMemberLobbyElement.h"

namespace Quillory::Lobby {
class CharacterPreview;
class PlayerPublicInfo;
}

namespace Quillory::UI {

// A squad member on the lobby stage: the member's cat in a character preview, with its name,
// trophies and level; a tap on another player opens the player menu.
class UICharacterPreview : public Party::SquadMemberLobbyElement {
public:
    static void Register(Engine::ComponentRegistry& registry);
    template <class T>
    static void BindFields(Engine::ComponentRegistry::Builder<T>& b);

    static constexpr const char* kProfileKey = "key_0116";
    static constexpr const char* kInviteKey = "key_0729";
    static constexpr const char* kSuggestCatKey = "key_0730";
    static constexpr const char* kKickKey = "key_0231";

    // The lobby's services the tap reaches; an unset link leaves its entry out of the menu.
    struct Links {
        std::function<Engine::Transform*()> menuParent;
        std::function<void(const std::string& playerId, Engine::Transform* parent)> openProfile;
        std::function<bool(const std::string& playerId)> isFriend;
        std::function<void(const std::string& playerId)> sendFriendInvite;
    };
    struct Statics {
        Links links;
    };
    static Statics& S();

    Engine::Ref<Lobby::CharacterPreview> characterPreview;
    Engine::Ref<Engine::GameObject> containerInfo;
    Engine::Ref<Engine::GameObject> notInSquadStatus;
    Engine::Ref<Gui::Label> userNameLabel;
    Engine::Ref<Gui::Label> trophiesLabel;
    Engine::Ref<Gui::Label> levelLabel;
    Engine::Ref<Engine::Transform> popUpWindowTransform;
    // The member's bubbles (quick message, cat suggestion, mode proposal).
    std::vector<Engine::Ref<Party::SquadMemberLobbyElement>> _memberBubbleElements;

    // The member's record; character: the cat to show, else the record's current cat.
    void SetMember(const Lobby::PlayerPublicInfo& info, bool showInfo, const Party::SquadInfo& squad, int32_t addedTrophies,
                   const std::string& character);
    void U_ClickOnPlayer();
    // Sets up and redraws the member's bubbles.
    void Refresh(const Party::SquadInfo& squad) override;
    void OnEnable() override;

    const std::string& PlayerId() const { return playerId_; }
    bool WasInSquad() const { return wasInSquad_; }

private:
    std::string playerId_;
    bool wasInSquad_ = false;
};

template <class T>
void UICharacterPreview::BindFields(Engine::ComponentRegistry::Builder<T>& b) {
    b.Reference("characterPreview", static_cast<Engine::Ref<Lobby::CharacterPreview> T::*>(&UICharacterPreview::characterPreview))
        .Reference("containerInfo", static_cast<Engine::Ref<Engine::GameObject> T::*>(&UICharacterPreview::containerInfo))
        .Reference("notInSquadStatus", static_cast<Engine::Ref<Engine::GameObject> T::*>(&UICharacterPreview::notInSquadStatus))
        .Reference("userNameLabel", static_cast<Engine::Ref<Gui::Label> T::*>(&UICharacterPreview::userNameLabel))
        .Reference("trophiesLabel", static_cast<Engine::Ref<Gui::Label> T::*>(&UICharacterPreview::trophiesLabel))
        .Reference("levelLabel", static_cast<Engine::Ref<Gui::Label> T::*>(&UICharacterPreview::levelLabel))
        .Reference("popUpWindowTransform",
                   static_cast<Engine::Ref<Engine::Transform> T::*>(&UICharacterPreview::popUpWindowTransform))
        .Setter("_memberBubbleElements",
                UI::RefList(static_cast<std::vector<Engine::Ref<Party::SquadMemberLobbyElement>> T::*>(
                    &UICharacterPreview::_memberBubbleElements)));
}

}  // namespace Quillory::UI
