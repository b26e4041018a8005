#include "match/hud/AboveHeadProgressBarKillShotUI.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Match {

void AboveHeadProgressBarKillShotUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AboveHeadProgressBarKillShotUI>("AboveHeadProgressBarKillShotUI");
}

void AboveHeadProgressBarKillShotUI::Show() {
    gameObject()->SetActive(true);
}
void AboveHeadProgressBarKillShotUI::Hide() {
    gameObject()->SetActive(false);
}
bool AboveHeadProgressBarKillShotUI::IsShown() const {
    return gameObject()->activeSelf();
}

void AboveHeadProgressBarKillShotUI::SetCaretVisible(bool visible) {
    if (visible) caret_ = 0;
    caretVisible_ = visible;
}

}  // namespace Quillory::Match
