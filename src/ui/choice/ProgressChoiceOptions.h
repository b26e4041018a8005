/*
 * Plain mapping in which exactly one of the two result flags is set.
 */
#pragma once
#include "ui/choice/IProgressChoice.h"

namespace Quillory {

class ProgressChoiceOptions : public IProgressChoice {
public:
    ProgressChoiceResult ChooseLocal() override { return {true, false}; }
    ProgressChoiceResult ChooseServer() override { return {false, true}; }
};

}  // namespace Quillory
