#pragma once
#include <string>

#include "net/config/ConfigId.h"

namespace Quillory {

// One delivered document: its id and its name as delivered.
class ConfigDescriptor {
public:
    ConfigDescriptor() = default;
    ConfigDescriptor(Quillory::ConfigId id, std::string path) : configId_(id), configPath_(std::move(path)) {}

    Quillory::ConfigId ConfigId() const { return configId_; }
    const std::string& ConfigPath() const { return configPath_; }

private:
    Quillory::ConfigId configId_ = Quillory::ConfigId::None;
    std::string configPath_;
};

}  // namespace Quillory
