/*
 * Puts a number before the text of a console label.
 */
#include "devtools/DevConsoleParamLabel.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

namespace Quillory {

void DevConsoleParamLabel::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DevConsoleParamLabel>("DevConsoleParamLabel").Reference("label", &DevConsoleParamLabel::label);
}

void DevConsoleParamLabel::Number(int index) {
    if (!label) label = gameObject()->GetComponent<Gui::Label>();
    auto* l = label.Get();
    if (!l) return;
    // Prepends to the current text: 3 turns "Speed" into "3. Speed", and a second call would give
    // "3. 3. Speed".
    l->SetText(std::to_string(index) + ". " + l->text());
}

}  // namespace Quillory
