#pragma once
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

// One entry of the log files browser: the file it stands for, shown on its label.
class LogFileToggle : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Ref<Gui::Label> label;

    void SetFileName(const std::string& name);
    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
};

}  // namespace Quillory
