#include "ui/choice/UiChoiceModule.h"

#include "ui/choice/ChooseProgressWindow.h"
#include "ui/choice/GameProgressView.h"
#include "ui/choice/ProgressChooseInLobby.h"

namespace Quillory {

void UiChoiceModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    ChooseProgressWindow::Register(registry);
    GameProgressView::Register(registry);
    ProgressChooseInLobby::Register(registry);
}

}  // namespace Quillory
