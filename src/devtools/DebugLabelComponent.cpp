/*
 * Sets a label's text and, if asked, its colour.
 */
#include "devtools/DebugLabelComponent.h"

#include "devtools/DebugColours.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void DebugLabelComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugLabelComponent>("DebugLabelComponent").Reference("label", &DebugLabelComponent::label);
}

DebugLabelComponent& DebugLabelComponent::Setup(const std::string& text, const Gui::Color& colour) {
    UI::WidgetExtensions::SetText(label.Get(), text);
    // The all-0 colour has to be skipped here, since setting it would give the text an alpha of 0.
    if (auto* l = label.Get(); l && !DebugColours::IsKeep(colour)) l->SetColor(colour);
    return *this;
}

}  // namespace Quillory
