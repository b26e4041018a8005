/*
 * Turns button clicks into calls on the scene's shader finder and shows the selected shader's name
 * and index in two labels. Clicks arrive by method name in InvokeClick; Collect, Previous and Next
 * refresh the labels through Show, while the shader-switching buttons leave them alone, since the
 * selection stays the same.
 */
#include "devtools/ShaderChangerUI.h"

#include "devtools/ShaderOnSceneFinder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void ShaderChangerUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ShaderChangerUI>("ShaderChangerUI")
        .Reference("shaderName", &ShaderChangerUI::shaderName)
        .Reference("currentIndex", &ShaderChangerUI::currentIndex);
}

void ShaderChangerUI::Start() {
    auto* finder = ShaderOnSceneFinder::Instance();
    // Decided once: a finder that appears after this moment stays unused by the buttons.
    hadFinder_ = finder != nullptr;
    if (finder) UI::WidgetExtensions::SetText(shaderName.Get(), finder->CurrentShaderName());
}

// Looks the instance up again on each click instead of keeping a pointer, so callers must still
// check for null.
ShaderOnSceneFinder* ShaderChangerUI::Finder() const { return hadFinder_ ? ShaderOnSceneFinder::Instance() : nullptr; }

// Callers move the selection before calling this, so the index read here already belongs to the
// name passed in. It is shown counting from zero.
void ShaderChangerUI::Show(const std::string& name) {
    UI::WidgetExtensions::SetText(shaderName.Get(), name);
    if (auto* finder = ShaderOnSceneFinder::Instance())
        UI::WidgetExtensions::SetText(currentIndex.Get(), std::to_string(finder->CurrentIndex()));
}

void ShaderChangerUI::Collect() {
    auto* finder = Finder();
    if (!finder) return;
    finder->CollectAll();
    Show(finder->CurrentShaderName());
}

void ShaderChangerUI::Previous() {
    if (auto* finder = Finder()) Show(finder->Previous());
}

void ShaderChangerUI::Next() {
    if (auto* finder = Finder()) Show(finder->Next());
}

void ShaderChangerUI::AllDiffuse() {
    if (auto* finder = Finder()) finder->AllDiffuse();
}

void ShaderChangerUI::ChangeToDiffuse() {
    if (auto* finder = Finder()) finder->ChangeShaderToDiffuse();
}

void ShaderChangerUI::ChangeToDefault() {
    if (auto* finder = Finder()) finder->ChangeShaderToDefault();
}

bool ShaderChangerUI::InvokeClick(std::string_view method) {
    if (method == "Collect") Collect();
    else if (method == "Previous") Previous();
    else if (method == "Next") Next();
    else if (method == "AllDiffuse") AllDiffuse();
    else if (method == "ChangeToDiffuse") ChangeToDiffuse();
    else if (method == "ChangeToDefault") ChangeToDefault();
    else return false;
    return true;
}

}  // namespace Quillory
