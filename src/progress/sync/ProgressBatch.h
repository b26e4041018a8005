#pragma once
#include "progress/sync/ProgressOperation.h"

namespace Quillory {

// The progress changes of one operation as one batch, closed on every way out of the scope.
class ProgressBatch {
public:
    explicit ProgressBatch(ProgressOperation operation);
    ~ProgressBatch();
    ProgressBatch(const ProgressBatch&) = delete;
    ProgressBatch& operator=(const ProgressBatch&) = delete;
};

}  // namespace Quillory
