#pragma once
#include "combat/IAboveHeadKillShotBar.h"
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The kill-shot aiming bar above a character: shown or hidden, with a caret between its ends.
class AboveHeadProgressBarKillShotUI : public Engine::Behaviour,
                                       public CombatConstructionSystem::IAboveHeadKillShotBar {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    void Show() override;
    void Hide() override;
    // Showing the caret puts it at the start.
    void SetCaretVisible(bool visible) override;
    void SetProgress(float fraction) override { caret_ = fraction; }

    bool IsShown() const;
    bool IsCaretVisible() const { return caretVisible_; }
    float CaretFraction() const { return caret_; }

  private:
    bool caretVisible_ = false;
    float caret_ = 0;
};

}  // namespace Quillory::Match
