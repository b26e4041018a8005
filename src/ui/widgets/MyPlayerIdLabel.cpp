/*
 * Writes the player's id after "ID: ", with a question mark in its place while the id is empty.
 */
#include "ui/widgets/MyPlayerIdLabel.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "ui/WidgetExtensions.h"

namespace Quillory::UI {

void MyPlayerIdLabel::Refresh() {
    // Read anew on each call, so a late or changed id appears.
    const std::string id = MyPlayerInfo::PlayerId();
    WidgetExtensions::SetText(_idLabel.Get(), id.empty() ? std::string("ID: ?") : "ID: " + id);
}

void MyPlayerIdLabel::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MyPlayerIdLabel>("MyPlayerIdLabel").Reference("_idLabel", &MyPlayerIdLabel::_idLabel);
}

}  // namespace Quillory::UI
