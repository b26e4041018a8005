#pragma once

namespace Quillory::Analytics {

// The short keys of the in-house analytics: record keys, parameter slots and form fields alike.
struct InhouseEventFields {
    static constexpr const char* cmid = "cmid";
    static constexpr const char* eid = "eid";
    static constexpr const char* pr = "pr";
    static constexpr const char* uid = "uid";
    static constexpr const char* dev = "dev";
    // In a queued record: the store platform (its presence marks the record complete). Among the
    // common parameters of a progress command it is the player level instead.
    static constexpr const char* pl = "pl";
    static constexpr const char* t = "t";
    static constexpr const char* muid = "muid";
    static constexpr const char* did = "did";
    static constexpr const char* ip1 = "ip1";
    static constexpr const char* ip2 = "ip2";
    static constexpr const char* ip3 = "ip3";
    static constexpr const char* ip4 = "ip4";
    static constexpr const char* ip5 = "ip5";
    static constexpr const char* ip6 = "ip6";
    static constexpr const char* sp1 = "sp1";
    static constexpr const char* sp2 = "sp2";
    static constexpr const char* sp3 = "sp3";
    static constexpr const char* sp4 = "sp4";
    static constexpr const char* jp1 = "jp1";
    static constexpr const char* jp2 = "jp2";
    static constexpr const char* jo = "jo";
};

}  // namespace Quillory::Analytics
