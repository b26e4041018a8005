/*
 * Joins the text and byte interfaces, synchronous and asynchronous, in one object with one worker.
 * The interfaces share a virtual base, so the provider holds a single IDataSerializationProvider
 * and converts to it without ambiguity; going from that base back to an interface takes
 * dynamic_cast. The overrides declared here would hide the inherited typed templates, which the
 * using declarations bring back into overload resolution.
 */
#pragma once
#include <memory>

#include "platform/engine/MainThreadQueue.h"
#include "progress/data/IDataSerializationProviderBinary.h"
#include "progress/data/IDataSerializationProviderBinaryAsync.h"
#include "progress/data/IDataSerializationProviderString.h"
#include "progress/data/IDataSerializationProviderStringAsync.h"

namespace DataSystem {

class SerializationWorker;

// JSON text and bytes for every record with a JSON form (item references and vectors through
// their converters), compact output. Failures are logged and give the empty text or none.
class JsonDataSerializationProvider : public IDataSerializationProviderString,
                                      public IDataSerializationProviderStringAsync,
                                      public IDataSerializationProviderBinary,
                                      public IDataSerializationProviderBinaryAsync {
public:
    explicit JsonDataSerializationProvider(Engine::MainThreadQueue& queue);
    // Defined in the source file, where SerializationWorker is complete and the unique_ptr can
    // delete it.
    ~JsonDataSerializationProvider() override;

    using IDataSerializationProviderBinary::Deserialize;
    using IDataSerializationProviderBinary::SerializeBytes;
    using IDataSerializationProviderBinaryAsync::DeserializeAsync;
    using IDataSerializationProviderBinaryAsync::SerializeBytesAsync;
    using IDataSerializationProviderString::Deserialize;
    using IDataSerializationProviderString::Serialize;
    using IDataSerializationProviderStringAsync::DeserializeAsync;
    using IDataSerializationProviderStringAsync::SerializeAsync;

    std::string Serialize(const Engine::Json& value) override;
    std::optional<Engine::Json> Deserialize(const std::optional<std::string>& text) override;
    std::optional<Bytes> SerializeBytes(const Engine::Json& value) override;
    // Text and bytes are told apart by argument type alone. A bare std::nullopt fits both
    // overloads and does not compile, so pass a typed optional.
    std::optional<Engine::Json> Deserialize(const std::optional<Bytes>& bytes) override;

    Engine::Task<std::string> SerializeAsync(const Engine::Json& value) override;
    Engine::Task<std::optional<Engine::Json>> DeserializeAsync(const std::optional<std::string>& text) override;
    Engine::Task<std::optional<Bytes>> SerializeBytesAsync(const Engine::Json& value) override;
    Engine::Task<std::optional<Engine::Json>> DeserializeBytesAsync(const std::optional<Bytes>& bytes) override;
    Engine::Task<std::optional<Engine::Json>> DeserializeAsync(const std::optional<Bytes>& bytes,
                                                               const std::type_info& type) override;

protected:
    // -1: compact.
    virtual int Indent() const { return -1; }

private:
    // The template's body is in the source file, so only code there can instantiate it. R needs a
    // default value, which stands for failure.
    template <class R>
    Engine::Task<R> RunAsync(std::function<R()> work);

    // Shared by all asynchronous operations of this provider, and owned by it.
    std::unique_ptr<SerializationWorker> worker_;
};

}  // namespace DataSystem
