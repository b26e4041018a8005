#pragma once
#include <vector>

#include "devtools/ConsoleLogEntry.h"
#include "ui/DynamicWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The log console's list: a wrap grid of console entries that, with `follow`, stays at the newest
// entry while the view was at the end.
class LogWrapGrid : public UI::DynamicWrapGrid<ConsoleLogEntry> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool follow = false;

    void AddContentItem(const ConsoleLogEntry& entry);
    // Not dragged, and a shown view holds the entry before the last.
    bool AtEnd() const;

private:
    std::vector<ConsoleLogEntry> entries_;
};

}  // namespace Quillory
