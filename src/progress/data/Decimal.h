#pragma once

namespace DataSystem {

// A table value of the decimal kind, held as a double (see Parser::TryParseDecimal).
struct Decimal {
    double value = 0.0;
    bool operator==(const Decimal&) const = default;
};

}  // namespace DataSystem
