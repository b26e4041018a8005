#include "ui/input/SlideDotContent.h"

#include "ui/input/SlideDot.h"

namespace Quillory::UI {

SlideDot* SlideDotContent::dot() const { return dot_.Get(); }
void SlideDotContent::Setup(SlideDot* dot) { dot_ = dot; }

}  // namespace Quillory::UI
