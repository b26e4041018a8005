// The realtime service's remote calls: event contents built from the input (any shape, nesting
// and value types) decode to a call or to a reason, a decoded call encodes and decodes to itself,
// and the checked argument reads throw only their own error.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeTable.h"
#include "platform/realtime/RemoteCall.h"

using namespace Realtime;

namespace {

float Finite(float v) { return std::isnan(v) ? 0.0f : v; }  // NaN never equals itself

RealtimeValue MakeValue(FuzzedDataProvider& in, int depth) {
    switch (in.ConsumeIntegralInRange<int>(0, 13)) {
        case 0: return nullptr;
        case 1: return in.ConsumeBool();
        case 2: return in.ConsumeIntegral<uint8_t>();
        case 3: return in.ConsumeIntegral<int16_t>();
        case 4: return in.ConsumeIntegral<int32_t>();
        case 5: return in.ConsumeIntegral<int64_t>();
        case 6: return Finite(in.ConsumeFloatingPoint<float>());
        case 7: {
            const double d = in.ConsumeFloatingPoint<double>();
            return std::isnan(d) ? 0.0 : d;
        }
        case 8: return in.ConsumeRandomLengthString(32);
        case 9:
            return glm::vec3(Finite(in.ConsumeFloatingPoint<float>()), Finite(in.ConsumeFloatingPoint<float>()),
                             Finite(in.ConsumeFloatingPoint<float>()));
        case 10:
            return glm::quat(Finite(in.ConsumeFloatingPoint<float>()), Finite(in.ConsumeFloatingPoint<float>()),
                             Finite(in.ConsumeFloatingPoint<float>()), Finite(in.ConsumeFloatingPoint<float>()));
        case 11: return in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 16));
        case 12: {
            RealtimeList list;
            const size_t n = depth < 4 ? in.ConsumeIntegralInRange<size_t>(0, 4) : 0;
            for (size_t i = 0; i < n && in.remaining_bytes() > 0; ++i) list.push_back(MakeValue(in, depth + 1));
            return list;
        }
        default: {
            RealtimeTable table;
            const size_t n = depth < 4 ? in.ConsumeIntegralInRange<size_t>(0, 4) : 0;
            for (size_t i = 0; i < n && in.remaining_bytes() > 0; ++i) {
                table.Set(in.ConsumeRandomLengthString(8), MakeValue(in, depth + 1));
            }
            return table;
        }
    }
}

// Every checked read of every argument: a value or RealtimeValueError.
void ReadAll(const RealtimeArgs& args) {
    for (size_t i = 0; i <= args.Count(); ++i) {
        try {
            switch (args.Is(i, ValueType::Null) ? 0 : static_cast<int>(i % 13)) {
                case 0: (void)args.Bool(i); break;
                case 1: (void)args.Byte(i); break;
                case 2: (void)args.Int16(i); break;
                case 3: (void)args.Int32(i); break;
                case 4: (void)args.Int64(i); break;
                case 5: (void)args.Float(i); break;
                case 6: (void)args.Double(i); break;
                case 7: (void)args.String(i); break;
                case 8: (void)args.Vector3(i); break;
                case 9: (void)args.Quaternion(i); break;
                case 10: (void)args.Bytes(i); break;
                case 11: (void)args.List(i); break;
                default: (void)args.Table(i); break;
            }
        } catch (const RealtimeValueError&) {
        }
        if (i < args.Count()) (void)args[i].Describe();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    EventContent content;
    const size_t entries = in.ConsumeIntegralInRange<size_t>(0, 8);
    for (size_t i = 0; i < entries && in.remaining_bytes() > 0; ++i) {
        // Keys near the call's own keys most of the time.
        const uint8_t key = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint8_t>(0, 6) : in.ConsumeIntegral<uint8_t>();
        content.Set(key, MakeValue(in, 0));
    }
    std::string error;
    auto call = RemoteCall::Decode(content, error);
    if (!call) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(error.empty());
    std::string again;
    auto decoded = RemoteCall::Decode(call->Encode(), again);
    FUZZ_CHECK(decoded.has_value());
    FUZZ_CHECK(decoded->viewId == call->viewId && decoded->prefix == (call->prefix > 0 ? call->prefix : 0) &&
               decoded->stamp == call->stamp && decoded->code == call->code && decoded->args == call->args);
    ReadAll(RealtimeArgs(call->args));
    RealtimeArgs shape(call->args);
    (void)shape.Matches({ValueType::Int32, ValueType::String});
    (void)shape.StartsWith({ValueType::Bool});
    return 0;
}
