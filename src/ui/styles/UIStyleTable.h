#pragma once
#include <string>

#include "progress/data/ConfigTable.h"
#include "ui/styles/UIStyle.h"

namespace UIStyleSystem {

// Styles by name, as read from a remote configuration document.
class UIStyleTable : public Quillory::ConfigTable<std::string, UIStyle> {
public:
    std::string TypeName() const override { return "UIStyleTable"; }
};

}  // namespace UIStyleSystem
