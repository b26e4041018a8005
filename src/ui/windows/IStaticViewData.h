#pragma once
#include <string>

namespace Quillory::UI {

// The data of a single-instance view: where its template is.
class IStaticViewData {
public:
    virtual ~IStaticViewData() = default;
    virtual std::string TemplatePath() const = 0;
};

}  // namespace Quillory::UI
