/*
 * Passes one registry to four developer-tool components, each of which registers itself;
 * `DevtoolsModule::RegisterTypes` adds the same four among its own.
 */
#include "devtools/DevtoolsComponents.h"

#include "devtools/DebugLogWindow.h"
#include "devtools/FPSCounter.h"
#include "devtools/LogLabelEntryView.h"
#include "devtools/TestBotsInitializator.h"

namespace Quillory {

void DevtoolsComponents::Register(Engine::ComponentRegistry& registry) {
    DebugLogWindow::Register(registry);
    FPSCounter::Register(registry);
    LogLabelEntryView::Register(registry);
    TestBotsInitializator::Register(registry);
}

}  // namespace Quillory
