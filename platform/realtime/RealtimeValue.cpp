/*
 * Builds, compares and describes the tagged values whose checked reads are inline in the header.
 * Constructors choose the variant alternative, and that choice alone decides what Type() reports
 * later. A read that finds another alternative ends in ThrowWrongType, which uses Describe for its
 * message. The special members are defined here because copying or destroying a boxed table needs
 * the complete RealtimeTable.
 */
#include "platform/realtime/RealtimeValue.h"

#include <sstream>

#include "platform/realtime/RealtimeTable.h"

namespace Realtime {

namespace {
// Indexed by the number of a ValueType, so the order must match the enum.
constexpr std::string_view kTypeNames[] = {"Null",   "Bool",   "Byte",    "Int16",      "Int32", "Int64", "Float",
                                           "Double", "String", "Vector3", "Quaternion", "Bytes", "List",  "Table"};
}

std::string_view ValueTypeName(ValueType t) {
    // A negative number turns into a huge index here, so the one bound check covers both ends.
    auto i = static_cast<size_t>(t);
    return i < std::size(kTypeNames) ? kTypeNames[i] : std::string_view("Unknown");
}

RealtimeValue::RealtimeValue() = default;
// Leaves v_ at its first alternative, std::monostate, which is the Null type.
RealtimeValue::RealtimeValue(std::nullptr_t) {}
RealtimeValue::RealtimeValue(bool v) : v_(v) {}
RealtimeValue::RealtimeValue(uint8_t v) : v_(v) {}
RealtimeValue::RealtimeValue(int16_t v) : v_(v) {}
RealtimeValue::RealtimeValue(int32_t v) : v_(v) {}
RealtimeValue::RealtimeValue(int64_t v) : v_(v) {}
RealtimeValue::RealtimeValue(float v) : v_(v) {}
RealtimeValue::RealtimeValue(double v) : v_(v) {}
RealtimeValue::RealtimeValue(std::string v) : v_(std::move(v)) {}
// A std::string must not be built from a null pointer, so null becomes an empty String, not a Null
// value.
RealtimeValue::RealtimeValue(const char* v) : v_(std::string(v ? v : "")) {}
RealtimeValue::RealtimeValue(glm::vec3 v) : v_(v) {}
RealtimeValue::RealtimeValue(glm::quat v) : v_(v) {}
RealtimeValue::RealtimeValue(ByteArray v) : v_(std::move(v)) {}
RealtimeValue::RealtimeValue(RealtimeList v) : v_(detail::Box<RealtimeList>(std::move(v))) {}
RealtimeValue::RealtimeValue(RealtimeTable v) : v_(detail::Box<RealtimeTable>(std::move(v))) {}
RealtimeValue::RealtimeValue(const RealtimeValue&) = default;
RealtimeValue::RealtimeValue(RealtimeValue&&) noexcept = default;
RealtimeValue& RealtimeValue::operator=(const RealtimeValue&) = default;
RealtimeValue& RealtimeValue::operator=(RealtimeValue&&) noexcept = default;
RealtimeValue::~RealtimeValue() = default;

void RealtimeValue::ThrowWrongType(ValueType want) const {
    throw RealtimeValueError("expected " + std::string(ValueTypeName(want)) + ", got " + Describe());
}

// The variant compares alternatives before contents, so Int32(1) and Int64(1) differ; lists and
// tables compare by content through Box.
bool RealtimeValue::operator==(const RealtimeValue& o) const { return v_ == o.v_; }

std::string RealtimeValue::Describe() const {
    std::ostringstream s;
    s << ValueTypeName(Type());
    switch (Type()) {
        case ValueType::Null: break;
        case ValueType::Bool: s << '(' << (AsBool() ? "True" : "False") << ')'; break;
        // The cast makes the stream print a number: a uint8_t of 65 would otherwise appear as the
        // character A.
        case ValueType::Byte: s << '(' << int(AsByte()) << ')'; break;
        case ValueType::Int16: s << '(' << AsInt16() << ')'; break;
        case ValueType::Int32: s << '(' << AsInt32() << ')'; break;
        case ValueType::Int64: s << '(' << AsInt64() << ')'; break;
        case ValueType::Float: s << '(' << AsFloat() << ')'; break;
        case ValueType::Double: s << '(' << AsDouble() << ')'; break;
        case ValueType::String: s << "(\"" << AsString() << "\")"; break;
        case ValueType::Vector3: {
            auto v = AsVector3();
            s << '(' << v.x << ", " << v.y << ", " << v.z << ')';
            break;
        }
        case ValueType::Quaternion: {
            auto q = AsQuaternion();
            s << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
            break;
        }
        // Bytes, lists and tables show just their element count, which keeps the text short and
        // avoids recursion into nested values.
        case ValueType::Bytes: s << '[' << AsBytes().size() << ']'; break;
        case ValueType::List: s << '[' << AsList().size() << ']'; break;
        case ValueType::Table: s << '[' << AsTable().Size() << ']'; break;
    }
    return s.str();
}

}  // namespace Realtime
