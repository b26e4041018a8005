#pragma once
#include <functional>
#include <string>

#include "devtools/DebugButtonBase.h"

namespace Quillory {

// The parameters of a foldable button list of a debug window; its component reads the open flag.
struct DebugButtonListEntry {
    std::string text;
    std::function<void(bool)> onOpen;
    Gui::Color colour{0, 0, 0, 0};
    bool isOpen = false;
};

// A foldable list header: a click flips the open state, shows it as "<" or ">", and reports it.
class DebugButtonListComponent : public DebugButtonBase {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> arrowLabel;

    // The entry must outlive this component's use of it.
    DebugButtonListComponent& Setup(const std::string& text, std::function<void(bool)> onOpen, DebugButtonListEntry* entry,
                                    const Gui::Color& colour);
    bool IsOpen() const { return open_; }
    void SetOpen(bool open);

private:
    void OnClicked() override;
    DebugButtonListEntry* entry_ = nullptr;
    std::function<void(bool)> onOpen_;
    bool open_ = false;
};

}  // namespace Quillory
