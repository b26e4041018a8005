// The realtime service's remote calls: event contents built from the input (any shape, nesting
// and value types, NaN and infinities included) decode to a call or to a reason, a decoded call
// encodes and decodes to itself, the checked argument reads throw only their own error, and the
// finite reads give a finite number or that error.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "FuzzSupport.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeTable.h"
#include "platform/realtime/RemoteCall.h"

using namespace Realtime;

namespace {

// The provider's floats are finite: some inputs take the edges instead.
float AnyFloat(FuzzedDataProvider& in) {
    // Half of the draws (4 to 7) take the provider's finite number; the others force a NaN, an
    // infinity or a raw bit pattern.
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return std::numeric_limits<float>::infinity();
        case 2: return -std::numeric_limits<float>::infinity();
        // Any 32 bits become a float, so NaNs with odd payloads, subnormals and negative zero turn
        // up too.
        case 3: return std::bit_cast<float>(in.ConsumeIntegral<uint32_t>());
        default: return in.ConsumeFloatingPoint<float>();
    }
}

double AnyDouble(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return std::numeric_limits<double>::infinity();
        case 2: return -std::numeric_limits<double>::infinity();
        case 3: return std::bit_cast<double>(in.ConsumeIntegral<uint64_t>());
        default: return in.ConsumeFloatingPoint<double>();
    }
}

// Equality that a NaN passes too: numbers compare by their bits.
bool Same(const RealtimeValue& a, const RealtimeValue& b) {
    // The typed reads below rely on this: past here both sides hold the same type, so the switch
    // on one covers the other.
    if (a.Type() != b.Type()) return false;
    // Comparing bits also tells 0.0 from -0.0, so a sign lost in encoding counts as a difference.
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    switch (a.Type()) {
        case ValueType::Float: return bits(a.AsFloat()) == bits(b.AsFloat());
        case ValueType::Double: return std::bit_cast<uint64_t>(a.AsDouble()) == std::bit_cast<uint64_t>(b.AsDouble());
        case ValueType::Vector3: {
            const glm::vec3 x = a.AsVector3(), y = b.AsVector3();
            return bits(x.x) == bits(y.x) && bits(x.y) == bits(y.y) && bits(x.z) == bits(y.z);
        }
        case ValueType::Quaternion: {
            const glm::quat x = a.AsQuaternion(), y = b.AsQuaternion();
            return bits(x.w) == bits(y.w) && bits(x.x) == bits(y.x) && bits(x.y) == bits(y.y) && bits(x.z) == bits(y.z);
        }
        case ValueType::List: {
            const RealtimeList &x = a.AsList(), &y = b.AsList();
            // Equal sizes must be settled first, since the loop indexes both lists by the size of
            // one.
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i) {
                if (!Same(x[i], y[i])) return false;
            }
            return true;
        }
        case ValueType::Table: {
            const RealtimeTable &x = a.AsTable(), &y = b.AsTable();
            if (x.Size() != y.Size()) return false;
            // Only the first iterator is tested against its end; the size check above keeps the
            // second in range. Entries are compared pairwise, so both tables must also iterate in
            // the same order.
            for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
                if (i->first != j->first || !Same(i->second, j->second)) return false;
            }
            return true;
        }
        // What MakeValue can send here (null, bool, integers, text, bytes) holds no floating-point
        // number, so plain equality cannot trip over a NaN.
        default: return a == b;
    }
}

// Wrapping sends argument lists through the List case above, so a NaN nested in them still
// compares equal to itself.
bool Same(const RealtimeList& a, const RealtimeList& b) { return Same(RealtimeValue(a), RealtimeValue(b)); }

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(glm::quat q) { return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z); }

// Draws one value, calling itself for lists and tables. Containers at depths 0 to 3 may have up to
// four children and one at depth 4 stays empty, so they nest at most five deep however long the
// input is.
RealtimeValue MakeValue(FuzzedDataProvider& in, int depth) {
    switch (in.ConsumeIntegralInRange<int>(0, 13)) {
        case 0: return nullptr;
        case 1: return in.ConsumeBool();
        case 2: return in.ConsumeIntegral<uint8_t>();
        case 3: return in.ConsumeIntegral<int16_t>();
        case 4: return in.ConsumeIntegral<int32_t>();
        case 5: return in.ConsumeIntegral<int64_t>();
        case 6: return AnyFloat(in);
        case 7: return AnyDouble(in);
        case 8: return in.ConsumeRandomLengthString(32);
        case 9: {
            // Drawn into named variables because the order in which call arguments are evaluated
            // is unspecified; this way the same input gives the same vector with any compiler.
            const float x = AnyFloat(in), y = AnyFloat(in), z = AnyFloat(in);
            return glm::vec3(x, y, z);
        }
        case 10: {
            const float w = AnyFloat(in), x = AnyFloat(in), y = AnyFloat(in), z = AnyFloat(in);
            return glm::quat(w, x, y, z);
        }
        case 11: return in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 16));
        case 12: {
            RealtimeList list;
            const size_t n = depth < 4 ? in.ConsumeIntegralInRange<size_t>(0, 4) : 0;
            // Stops early once the input is used up, so a list may end up shorter than the drawn
            // count.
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
    // The last pass goes one past the end on purpose: a missing argument must also raise
    // RealtimeValueError, as any other exception escapes and fails the run.
    for (size_t i = 0; i <= args.Count(); ++i) {
        try {
            // The index picks the read, not the argument's type, so many reads are mismatched.
            // Index 3 is read as Int32, and so is index 16 (16 % 13 = 3); a null is read as Bool
            // wherever it stands.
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
        // Outside the try, so describing an existing argument may not throw at all; the extra
        // index is left out.
        if (i < args.Count()) (void)args[i].Describe();
    }
}

// The finite reads: a finite number, exactly the plain read's when that one is finite, or the
// checked error (a non-finite number among them).
void ReadFinite(const RealtimeArgs& args) {
    for (size_t i = 0; i <= args.Count(); ++i) {
        try {
            const float v = args.FiniteFloat(i);
            // Comparing bits with the plain read shows that the finite read neither rounds nor
            // clamps.
            FUZZ_CHECK(std::isfinite(v) && std::bit_cast<uint32_t>(v) == std::bit_cast<uint32_t>(args.Float(i)));
        } catch (const RealtimeValueError&) {
            // A refusal is right only if the argument is no Float or holds a non-finite one: a NaN
            // passes here, a refused 1.5 fails. The type test comes first so that the plain read
            // is not tried on another type.
            FUZZ_CHECK(!args.Is(i, ValueType::Float) || !std::isfinite(args.Float(i)));
        }
        try {
            const glm::vec3 v = args.FiniteVector3(i);
            // Same compares types as well, so a vector produced from an argument of another type
            // would fail.
            FUZZ_CHECK(Finite(v) && Same(RealtimeValue(v), args[i]));
        } catch (const RealtimeValueError&) {
            FUZZ_CHECK(!args.Is(i, ValueType::Vector3) || !Finite(args.Vector3(i)));
        }
        try {
            const glm::quat q = args.FiniteQuaternion(i);
            FUZZ_CHECK(Finite(q) && Same(RealtimeValue(q), args[i]));
        } catch (const RealtimeValueError&) {
            FUZZ_CHECK(!args.Is(i, ValueType::Quaternion) || !Finite(args.Quaternion(i)));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    EventContent content;
    // Zero entries are allowed, so Decode also meets an empty content.
    const size_t entries = in.ConsumeIntegralInRange<size_t>(0, 8);
    for (size_t i = 0; i < entries && in.remaining_bytes() > 0; ++i) {
        // Keys near the call's own keys most of the time.
        const uint8_t key = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint8_t>(0, 6) : in.ConsumeIntegral<uint8_t>();
        content.Set(key, MakeValue(in, 0));
    }
    std::string error;
    auto call = RemoteCall::Decode(content, error);
    if (!call) {
        // Being refused is a valid result, but only with a reason given.
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(error.empty());
    std::string again;
    auto decoded = RemoteCall::Decode(call->Encode(), again);
    FUZZ_CHECK(decoded.has_value());
    // A prefix of zero or less is expected back as 0: 5 stays 5, while -3 becomes 0. The arguments
    // go through Same because a NaN among them would make a plain comparison fail.
    FUZZ_CHECK(decoded->viewId == call->viewId && decoded->prefix == (call->prefix > 0 ? call->prefix : 0) &&
               decoded->stamp == call->stamp && decoded->code == call->code && Same(decoded->args, call->args));
    ReadAll(RealtimeArgs(call->args));
    ReadFinite(RealtimeArgs(call->args));
    // The results of the shape tests are ignored: they only have to cope with any argument list,
    // an empty one included, without throwing.
    RealtimeArgs shape(call->args);
    (void)shape.Matches({ValueType::Int32, ValueType::String});
    (void)shape.StartsWith({ValueType::Bool});
    return 0;
}
