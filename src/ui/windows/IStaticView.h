#pragma once

namespace Quillory::UI {

// A single-instance view shown under the lobby with its data type.
template <class TData>
class IStaticView {
public:
    virtual ~IStaticView() = default;
    virtual void ShowInternal(const TData& data) = 0;
    virtual void HideInternal() = 0;
};

}  // namespace Quillory::UI
