#include "ui/widgets/MyPlayerIdLabel.h"

#include "progress/slots/base/MyPlayerInfo.h"
#include "ui/WidgetExtensions.h"

namespace Quillory::UI {

void MyPlayerIdLabel::Refresh() {
    const std::string id = MyPlayerInfo::PlayerId();
    WidgetExtensions::SetText(_idLabel.Get(), id.empty() ? std::string("ID: ?") : "ID: " + id);
}

}  // namespace Quillory::UI
