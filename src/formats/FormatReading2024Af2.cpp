/*
 * Ties the generated ЭДЗМТ record types dated 2024-01-01 to the shared reader template and hands
 * out a single reader for them.
 */
#include "formats/FormatReading2024Af2.h"

#include "xsdgen/efs1/zmt/_2024_01_01.h"
#include "xsdgen/efs1/zmt/types/_2024_01_01.h"
#include "formats/FormatReadingFamily.h"
#include "formats/FormatTable.h"

#include <array>
#include <string_view>

namespace mirt::formats {

namespace {

struct Version2024Af2 : FormatRowTraits<DocumentFormat::FORMAT_2024_01_01_AF_2> {
    using Root = ::efs1::zmt::_2024_01_01::EDZMT;
    using Person = Root::EFS1::SZV::ZL;
    using Dsv = Root::EFS1::SZV::DSV;
    using DsvPerson = Root::EFS1::SZV::DSV::ReestrDSV::ZL;
    using Basis = ::efs1::zmt::types::_2024_01_01::TipOsnovanieDNP;
    static constexpr std::array<std::string_view, 2> SKIP_ELEMENTS{"ДСВ", "ЗЛ"};
    static constexpr bool kAvailableForPrinting = false;
    // Selects the branch of paymentsPass that binds a ДСВ block whole and then walks its registry
    // rows, so memory use grows with the largest block instead of the largest row.
    static constexpr bool kRegistryInPaymentRecord = true;
    static constexpr bool kBaseAtBeginPrecisionTest = true;
};

}  // namespace

const formats::FormatReading& formatReading2024Af2() {
    static const FormatReadingOf<Version2024Af2> reading;
    return reading;
}

}  // namespace mirt::formats
