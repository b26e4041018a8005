#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Gui {
class Button;
class LayoutGroup;
class ScrollView;
}  // namespace Gui

namespace Quillory {

class LogFileToggle;

// The developer screen of the connection log files: one entry a file, newest first; the selected
// file or all of them go to the platform's share sheet. A refused share is logged and changes nothing.
class LogFilesBrowserInDevConsole : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::ScrollView> _scrollView;
    Engine::Ref<Gui::LayoutGroup> _grid;
    std::string _scrollItemExample = "Debug/LogFileToggle";  // the entry's template
    Engine::Ref<Gui::Button> _shareButton;
    Engine::Ref<Engine::GameObject> _undetectLabel;

    void Awake() override;
    void OnEnable() override;

    void U_ShareLogFile();
    void U_ShareAllLogFiles();
    // Opens the folder in the desktop's file browser: an editor tool, nothing on a device.
    void OpenDirectory() {}
    void OnScrollItemClicked(LogFileToggle* entry);
    bool InvokeClick(std::string_view method) override;

    const std::vector<std::string>& FileNames() const { return names_; }
    const std::string& Selected() const { return selected_; }

private:
    void Build();
    std::vector<std::string> names_;
    std::string selected_;
    std::vector<Engine::Connection> clicks_;
    bool built_ = false;
};

}  // namespace Quillory
