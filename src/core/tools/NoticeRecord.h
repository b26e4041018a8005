#pragma once
#include <optional>
#include <string>

namespace Core {

// One in-match notice: three texts, a number and a flag.
struct NoticeRecord {
    std::optional<std::string> first;
    std::string second;
    std::string third;
    float number = 3.0f;
    bool flag = false;
};

}  // namespace Core
