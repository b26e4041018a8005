/*
 * Shows the run-time type names of a sample object and its members on a label, then waits for
 * Escape to quit the application. Start creates the per-world subject if needed, builds the text
 * through TypeName and keeps it for Output().
 */
#include "devtools/ObfuscationDemo.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/platform/AppShutdown.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

ObfuscationDemoSubject& ObfuscationDemoSubject::Instance() {
    auto& s = Engine::World::Current().Statics<ObfuscationDemoSubject>();
    if (!s.instance) {
        s.instance = std::make_unique<ObfuscationDemoSubject>();
        // Set only at creation, so later calls return the same time.
        s.instance->CreatedUnixSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count();
    }
    return *s.instance;
}

void ObfuscationDemo::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ObfuscationDemo>("ObfuscationDemo").Reference("_outputText", &ObfuscationDemo::_outputText);
}

std::string ObfuscationDemo::TypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it is released with free rather than delete.
    // If demangling fails, the mangled name is returned unchanged.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

void ObfuscationDemo::Start() {
    const auto& subject = ObfuscationDemoSubject::Instance();
    constexpr const char* kTag = "[ObfuscationDemo.Start] ";
    // The subject has no virtual functions, so typeid gives its declared type and this line names
    // the same type as the next.
    output_ = std::string(kTag) + "TypeToBeObfuscated: " + TypeName(typeid(subject).name()) + "\n";
    output_ += std::string(kTag) + "Instance: " + TypeName(typeid(ObfuscationDemoSubject).name()) + "\n";
    output_ += std::string(kTag) + "Name: " + TypeName(typeid(subject.Name).name()) + "\n";
    // int64_t is an alias, so the name shown is the platform's underlying type, such as long.
    output_ += std::string(kTag) + "CreatedUnixSeconds: " + TypeName(typeid(subject.CreatedUnixSeconds).name()) + "\n";
    UI::WidgetExtensions::SetText(_outputText.Get(), output_);
}

void ObfuscationDemo::Update() {
    if (Gui::Input::Of(*world()).GetKeyUp(Gui::KeyCode::Escape)) ZAZozidur::AppShutdown::Quit();
}

}  // namespace Quillory
