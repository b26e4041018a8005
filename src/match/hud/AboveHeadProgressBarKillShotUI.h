#pragma once
#include "combat/IAboveHeadKillShotBar.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory::Match {

// The kill-shot aiming bar above a character: shown or hidden, with a caret between its ends.
class AboveHeadProgressBarKillShotUI : public Engine::Behaviour,
                                       public CombatConstructionSystem::IAboveHeadKillShotBar {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Transform> carret;
    Engine::Ref<Engine::Transform> startPos;
    Engine::Ref<Engine::Transform> endPos;

    void Show() override;
    void Hide() override;
    // Showing the caret puts it at the start.
    void SetCaretVisible(bool visible) override;
    // The caret stands between the ends by the fraction, held to [0, 1].
    void SetProgress(float fraction) override;

    bool IsShown() const;
    bool IsCaretVisible() const { return caretVisible_; }
    float CaretFraction() const { return caret_; }

  private:
    void PlaceCaret();
    bool caretVisible_ = false;
    float caret_ = 0;
};

}  // namespace Quillory::Match
