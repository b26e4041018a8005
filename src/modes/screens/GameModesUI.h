#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modes/GameModeSlotInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::GameModesSelection {

class GameModeCellUI;
class GameModeInfoUI;
class GameModeSlot;

// The lobby's mode window: a cell per offered mode slot; the choice is stored on the device under
// "selectedGameMode" and restored the next time the window is built.
class GameModesUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* SelectedGameModeKey = "selectedGameMode";
    // The stored choice: the slot position ("s") and its mode entry ("m").
    struct SelectedModeRecord {
        int32_t SlotIndex = -1;
        Modes::GameModeSlotInfo ModeInfoData;
    };

    // What the window reaches outside its layer; empty entries do nothing.
    struct Links {
        std::function<bool(const std::string& tag)> hasRewardFor;  // the game-slot reward marks
        std::function<void(bool)> setTokensCountAgainstLimit;
        std::function<void(int32_t position, const std::string& name, const std::vector<std::string>& modes)>
            sendGameModeOpened;
        std::function<void(const Modes::GameModeSlotInfo& mode)> sendSquadParams;
    };
    struct Statics {
        Engine::Ref<GameModesUI> instance;
        Links links;
    };
    static Statics& S();
    static GameModesUI* Instance();
    static Links& GetLinks() { return S().links; }

    // The cell template is a template resource: the engine copies no scene object.
    std::string cellTemplate = "UI/GameModeCell";

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::GameObject> cellDummy;
    Engine::Ref<Gui::ScrollView> scrollView;
    Engine::Ref<Gui::Grid> cellParent;
    Engine::Ref<GameModeInfoUI> gameModeInfoUI;
    Engine::Ref<Engine::GameObject> showGameModesButton;

    void Show();
    void Hide();
    bool IsShown() const;
    void ShowGameModeInfo(const GameModeSlot& slot);
    void HideGameModeInfo();
    static void SaveSelection();
    static std::optional<SelectedModeRecord> StoredSelection();

    bool IsBuilt() const { return built_; }
    const std::vector<Engine::Ref<GameModeCellUI>>& Cells() const { return cells_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build();
    void OnNewModesChanged();
    void RebuildCells();
    void ChooseInitialMode();
    void OnSlotUpdated(int32_t position);
    void ApplySquadFilter();
    GameModeCellUI* CellAt(int32_t position) const;

    std::vector<Engine::Ref<GameModeCellUI>> cells_;
    bool built_ = false;
    uint64_t newModesToken_ = 0;
    uint64_t slotToken_ = 0;
    bool slotSubscribed_ = false;
};

void to_json(Engine::Json& j, const GameModesUI::SelectedModeRecord& r);
void from_json(const Engine::Json& j, GameModesUI::SelectedModeRecord& r);

}  // namespace Quillory::GameModesSelection
