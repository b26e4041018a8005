#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "modes/slots/GameModeSlot.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::GameModesSelection {

// One mode slot in the mode window: names, map picture, countdown to the slot's next change, the
// lock, the new-mode and token marks and the solo or duo badge. Choosing it makes its mode the
// player's selection; the first click on a new slot grants tokens instead.
class GameModeCellUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kCountdownSeconds = 0.3f;
    static constexpr int32_t kFirstOpenTokens = 5;
    static constexpr int32_t kTokensItem = 3001;

    Engine::Ref<Gui::UITexture> mapTexture;
    Engine::Ref<Gui::Label> gameModeNameLabel;
    Engine::Ref<Gui::Label> mapNameLabel;
    Engine::Ref<Gui::Label> cooldownLabel;
    Engine::Ref<Engine::GameObject> infoButton;
    Engine::Ref<Engine::GameObject> duoPanel;
    Engine::Ref<Engine::GameObject> soloPanel;
    Engine::Ref<Engine::GameObject> newModeUI;
    Engine::Ref<Engine::GameObject> lockedModeUI;
    Engine::Ref<Engine::GameObject> divTokenTexture;

    bool IsNew() const { return isNew_; }
    const GameModeSlot* Slot() const { return slot_ ? &*slot_ : nullptr; }
    void SetSlot(const GameModeSlot* slot);
    void Refresh();
    void RefreshCountdown();
    void RefreshTokenMark();
    // The picture resource of the slot's map ("_duo_2" for team slots).
    static std::string PictureName(const GameModeSlot& slot);

    void OnClick();
    void ChooseGameMode(bool hide, bool squadCheck);
    void ShowModeInfo();
    bool InvokeClick(std::string_view method) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowTeamBadges();
    void GrantFirstOpen();

    std::optional<GameModeSlot> slot_;
    bool isNew_ = false;
    float countdown_ = 0.0f;
    uint64_t slotToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory::GameModesSelection
