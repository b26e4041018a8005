/*
 * Opens the configured Android store address when the button's "U_Store" click arrives by name.
 */
#include "ui/signin/UpdateWindow.h"

#include "net/config/ExternalLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/services/SystemBrowser.h"

namespace Quillory::UI {

void UpdateWindow::U_Store() {
    const std::string& address = ExternalLinks::Current().AndroidStore;
    // An empty address is logged and nothing opens, yet InvokeClick still returns true, since its
    // result only tells whether the name was known.
    if (address.empty()) {
        Engine::Debug::LogError("[UpdateWindow] no store address in the configuration; nothing opened");
        return;
    }
    Services::SystemBrowser::Open(address);
}

bool UpdateWindow::InvokeClick(std::string_view method) {
    if (method != "U_Store") return false;
    U_Store();
    return true;
}

void UpdateWindow::Register(Engine::ComponentRegistry& registry) { registry.Register<UpdateWindow>("UpdateWindow"); }

}  // namespace Quillory::UI
