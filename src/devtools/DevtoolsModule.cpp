#include "devtools/DevtoolsModule.h"

#include "devtools/DebugLogWindow.h"
#include "devtools/FPSCounter.h"
#include "devtools/LogLabelEntryView.h"
#include "devtools/TestBotsInitializator.h"

namespace Quillory {

void DevtoolsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    DebugLogWindow::Register(registry);
    FPSCounter::Register(registry);
    LogLabelEntryView::Register(registry);
    TestBotsInitializator::Register(registry);
}

}  // namespace Quillory
