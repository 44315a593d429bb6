#include "common/utils/TypeISBigDecimalAdapter.h"

namespace common::utils {

std::optional<math::Decimal> TypeISBigDecimalAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    return math::Decimal::parseScientific(*text);
}

std::optional<std::string> TypeISBigDecimalAdapter::marshal(const std::optional<math::Decimal>& value) {
    if (!value) return std::nullopt;
    math::Decimal rounded = value->setScale(2, math::RoundingMode::HALF_EVEN);
    // The sign of a negative value stays when it rounds to zero.
    std::string text;
    if (value->signum() < 0 && rounded.isZero()) text += '-';
    text += rounded.toPlainString();
    return text;
}

}  // namespace common::utils
