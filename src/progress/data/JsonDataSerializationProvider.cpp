/*
 * Converts between JSON trees, text and bytes, with the same small helpers behind the synchronous
 * and asynchronous operations. Synchronous calls work at once and catch failures themselves.
 * Asynchronous calls pass copies of their input to RunAsync, which hands the job to the worker and
 * returns a task. The one form that throws to its caller by design is DeserializeAsync with a
 * run-time type.
 */
#include "progress/data/JsonDataSerializationProvider.h"

#include "progress/data/NotImplementedError.h"
#include "progress/data/SerializationWorker.h"
#include "platform/engine/JsonText.h"

namespace DataSystem {

namespace {

// dump throws on strings that are not valid UTF-8, so each use sits inside a try block or a
// RunAsync job.
std::string Dump(const Engine::Json& value, int indent) { return value.dump(indent); }

std::optional<Engine::Json> Parse(const std::optional<std::string>& text) {
    // Absent and empty input are ordinary cases: they give none before the parser is reached, so
    // no failure is logged.
    if (!text || text->empty()) return std::nullopt;
    return Engine::JsonText::Parse(*text);
}

std::optional<std::string> Text(const std::optional<Bytes>& bytes) {
    if (!bytes) return std::nullopt;
    // Copied byte for byte. An empty array becomes an empty text, which Parse answers with none.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

JsonDataSerializationProvider::JsonDataSerializationProvider(Engine::MainThreadQueue& queue)
    : worker_(std::make_unique<SerializationWorker>(queue)) {}

JsonDataSerializationProvider::~JsonDataSerializationProvider() = default;

std::string JsonDataSerializationProvider::Serialize(const Engine::Json& value) {
    try {
        return Dump(value, Indent());
    } catch (const std::exception& e) {
        LogFailure(e);
        return std::string();
    }
}

std::optional<Engine::Json> JsonDataSerializationProvider::Deserialize(const std::optional<std::string>& text) {
    try {
        return Parse(text);
    } catch (const std::exception& e) {
        LogFailure(e);
        return std::nullopt;
    }
}

std::optional<Bytes> JsonDataSerializationProvider::SerializeBytes(const Engine::Json& value) {
    try {
        const std::string text = Dump(value, Indent());
        return Bytes(text.begin(), text.end());
    } catch (const std::exception& e) {
        LogFailure(e);
        return std::nullopt;
    }
}

std::optional<Engine::Json> JsonDataSerializationProvider::Deserialize(const std::optional<Bytes>& bytes) {
    // The text overload does the parsing, and with it the catching and logging.
    return Deserialize(Text(bytes));
}

// The work runs on the worker; its result or its failure is delivered on the main thread, where
// failures are logged.
template <class R>
Engine::Task<R> JsonDataSerializationProvider::RunAsync(std::function<R()> work) {
    Engine::TaskCompletionSource<R> source;
    // The job returns a closure instead of completing the task itself, because completion has to
    // happen on the main thread.
    worker_->Run([work = std::move(work), source]() -> std::function<void()> {
        try {
            R result = work();
            return [source, result = std::move(result)]() mutable { source.TrySetResult(std::move(result)); };
        } catch (...) {
            // The exception pointer keeps the failure alive after the catch block ends, until it
            // is logged. The task then completes normally with R{}, the empty text or none, so
            // waiting code sees no faulted task.
            return [source, error = std::current_exception()]() mutable {
                LogFailure(error);
                source.TrySetResult(R{});
            };
        }
    });
    return source.GetTask();
}

Engine::Task<std::string> JsonDataSerializationProvider::SerializeAsync(const Engine::Json& value) {
    // Indent is virtual and is read before the job starts. The job captures the number and a copy
    // of the tree, and so needs neither this object nor the caller's value.
    const int indent = Indent();
    return RunAsync<std::string>([value, indent] { return Dump(value, indent); });
}

Engine::Task<std::optional<Engine::Json>> JsonDataSerializationProvider::DeserializeAsync(
    const std::optional<std::string>& text) {
    return RunAsync<std::optional<Engine::Json>>([text] { return Parse(text); });
}

Engine::Task<std::optional<Bytes>> JsonDataSerializationProvider::SerializeBytesAsync(const Engine::Json& value) {
    const int indent = Indent();
    return RunAsync<std::optional<Bytes>>([value, indent]() -> std::optional<Bytes> {
        const std::string text = Dump(value, indent);
        return Bytes(text.begin(), text.end());
    });
}

Engine::Task<std::optional<Engine::Json>> JsonDataSerializationProvider::DeserializeBytesAsync(
    const std::optional<Bytes>& bytes) {
    // The bytes are copied into text on the calling thread; only the parse runs on the worker.
    auto text = Text(bytes);
    return RunAsync<std::optional<Engine::Json>>([text] { return Parse(text); });
}

Engine::Task<std::optional<Engine::Json>> JsonDataSerializationProvider::DeserializeAsync(const std::optional<Bytes>&,
                                                                                          const std::type_info&) {
    // Thrown directly at the call, before any task exists.
    throw Quillory::NotImplementedError();
}

}  // namespace DataSystem
