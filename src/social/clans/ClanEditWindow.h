/*
 * Declares one clan window state that serves both creating and editing, told apart by mode_. A
 * Clan held inside the form carries the choices while the window is open, and clicks reach the
 * handlers by method name through InvokeClick. The arrows for type and trophies pass +1 or -1 to a
 * shared step method, so both directions follow one path. Choosing a logo leaves this state for
 * another, and the form is entered again with the result.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "social/clans/ClanStateMachine.h"
#include "ui/widgets/LoadingButton.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// The form that creates a clan for a player without one and edits the clan of a player with one.
class ClanEditWindow : public ClanStateMachine::StateView, public Gui::ClickTarget {
public:
    enum class OpenMode { create = 0, edit = 1 };
    static constexpr float kGuardSeconds = 10.0f;
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> regionButtonLabel;
    Engine::Ref<Gui::InputField> sloganInput;
    Engine::Ref<Gui::InputField> nameInput;
    Engine::Ref<Gui::Label> typeLabel;
    Engine::Ref<Gui::Label> trophiesLabel;
    Engine::Ref<UI::LoadingButton> createBtn;
    Engine::Ref<UI::LoadingButton> saveBtn;

    // The minimum-trophy steps: 0, 200..3000 by 200, 3500..10000 by 500, 11000..25000 by 1000.
    static const std::array<int32_t, 45>& TrophySteps();

    ClanWindowState State() const override { return ClanWindowState::CreateEditClan; }
    // Also the way back from the logo chooser: its Choose sets the logo on the clan it was given
    // and passes that clan to this state.
    void Enter(const std::shared_ptr<Clan>& clan) override;
    void Exit() override;
    void OnConfirmClick();
    void OnBackClick();
    void OnNextType() { StepType(1); }
    void OnPreviousType() { StepType(-1); }
    void OnNextTrophies() { StepTrophies(1); }
    void OnPreviousTrophies() { StepTrophies(-1); }
    // The choosers, with a copy of the working clan; the form takes it back on return.
    void OnLogoClick();
    void OnRegionClick();
    void OnNameChanged(const std::string& text);
    void OnSloganChanged(const std::string& text);

    OpenMode Mode() const { return mode_; }
    bool Busy() const { return busy_; }
    const Clan& Working() const { return working_; }
    std::string Describe() const override;
    bool InvokeClick(std::string_view method) override;
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void OpenIn(OpenMode mode);
    void StepType(int32_t delta);
    void StepTrophies(int32_t delta);
    void ApplyType();
    void ApplyTrophies();
    void RefreshConfirm();
    UI::LoadingButton* ModeButton() const;
    bool HasChanges() const;
    void Create();
    void Save();
    void RunGuard();
    void StopGuard();
    void SetBusy(bool busy);
    Engine::Routine Guard();
    void OnCreated();
    void OnCreateFailed(int32_t code);
    void OnSaved();
    void OnSaveFailed(int32_t code);

    OpenMode mode_ = OpenMode::create;
    bool busy_ = false;
    Engine::RoutineHandle guard_;
    // A value, not a shared pointer, so the form owns this object; the reference from Working is
    // good only while the window lives.
    Clan working_;
    // TrophySteps holds 1 + 15 + 14 + 15 = 45 entries, so positions in it run from 0 to 44.
    int32_t trophiesIndex_ = 0;
    int32_t typeIndex_ = 0;
    Engine::Connection created_;
    Engine::Connection createFailed_;
    Engine::Connection saved_;
    Engine::Connection saveFailed_;
};

}  // namespace Quillory::Clans
