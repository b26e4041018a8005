#pragma once
#include <memory>

namespace DataSystem {

class IDataSerializationProvider;
class JsonDataSerializationProvider;

// The access point of the data layer: one JSON provider per world, created on first use.
class DataSerializator {
public:
    struct Statics {
        std::unique_ptr<JsonDataSerializationProvider> provider;
        ~Statics();
    };
    static IDataSerializationProvider& GetJsonProvider();
    // The concrete provider, for callers that use every interface.
    static JsonDataSerializationProvider& Json();
    // None in the game build.
    static IDataSerializationProvider* GetJsonEditorProvider() { return nullptr; }
};

}  // namespace DataSystem
