/*
 * Turns a pick of one side into the result that the window hands out.
 */
#pragma once
#include "ui/choice/ProgressChoiceResult.h"

namespace Quillory {

class IProgressChoice {
public:
    virtual ~IProgressChoice() = default;
    virtual ProgressChoiceResult ChooseLocal() = 0;
    virtual ProgressChoiceResult ChooseServer() = 0;
};

}  // namespace Quillory
