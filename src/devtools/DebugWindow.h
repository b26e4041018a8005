#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"

namespace Engine {
class ComponentRegistry;
struct Template;
}  // namespace Engine
namespace Gui {
class Table;
class Widget;
}  // namespace Gui

namespace Quillory {

class DebugDragUI;

// A draggable developer panel with a table of entries. The entry operations have no effect: the
// window shows what its layout holds.
class DebugWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    using Action = std::function<void()>;

    Engine::Ref<Gui::Table> table;
    Engine::Ref<Gui::Widget> widget;
    bool IsExpanded = false;
    bool RepositionPending = false;
    Engine::Ref<DebugDragUI> DragHandle;

    // The object template at a resource path, or null (logged) when it does not exist.
    static std::shared_ptr<const Engine::Template> LoadPrefab(const std::string& path);

    void AddLabel(int32_t, const std::string&, const Gui::Color&) {}
    void AddButton(int32_t, const std::string&, Action, const Gui::Color&) {}
    void AddToggle(int32_t, const std::string&, const std::string&, Action, Action, const Gui::Color&, const Gui::Color&) {}
    void AddButtonList(int32_t, const std::string&, std::function<void(bool)>, const Gui::Color&) {}
    void SetToggleState(int32_t, bool) {}
    void RemoveEntry(int32_t) {}
    void RemoveEntries(const std::vector<int32_t>&) {}
    void ClearEntries() {}
    void SetVisible(bool) {}
    // Always none: no entry is ever added.
    const void* GetEntry(int32_t) const { return nullptr; }
    size_t EntryCount() const { return 0; }

    void LateUpdate() override;
};

}  // namespace Quillory
