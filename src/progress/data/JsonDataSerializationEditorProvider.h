#pragma once
#include "progress/data/JsonDataSerializationProvider.h"

namespace DataSystem {

// The same operations with indented output, for editor tools.
class JsonDataSerializationEditorProvider : public JsonDataSerializationProvider {
public:
    using JsonDataSerializationProvider::JsonDataSerializationProvider;

protected:
    int Indent() const override { return 2; }
};

}  // namespace DataSystem
