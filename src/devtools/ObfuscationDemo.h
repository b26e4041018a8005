#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Label;
}

namespace Quillory {

// The name test scene's subject: a type whose run-time name and members the scene shows.
class ObfuscationDemoSubject {
public:
    struct Statics {
        std::unique_ptr<ObfuscationDemoSubject> instance;
    };
    // Per world, made on first use.
    static ObfuscationDemoSubject& Instance();
    std::string Name = "Default";
    int64_t CreatedUnixSeconds = 0;
};

// The name test scene: shows the run-time name of its subject type and its members' types, as the
// build leaves them.
class ObfuscationDemo : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    // The readable (demangled) run-time name of a type.
    static std::string TypeName(const char* mangled);

    Engine::Ref<Gui::Label> _outputText;

    void Start() override;
    void Update() override;
    const std::string& Output() const { return output_; }

private:
    std::string output_;
};

}  // namespace Quillory
