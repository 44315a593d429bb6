#include "values/TypeISBigDecimalAdapter.h"

namespace mirt::values {

std::optional<values::Decimal> TypeISBigDecimalAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    return values::Decimal::parseScientific(*text);
}

std::optional<std::string> TypeISBigDecimalAdapter::marshal(const std::optional<values::Decimal>& value) {
    if (!value) return std::nullopt;
    values::Decimal rounded = value->setScale(2, values::RoundingMode::HALF_EVEN);
    // The sign of a negative value stays when it rounds to zero.
    std::string text;
    if (value->signum() < 0 && rounded.isZero()) text += '-';
    text += rounded.toPlainString();
    return text;
}

}  // namespace mirt::values
