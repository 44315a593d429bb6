/*
 * Ties the generated record types of format 2023-04-03 to the shared reader template and hands out
 * a single reader for them.
 */
#include "formats/FormatReading2023.h"

#include "xsdgen/efs1/kdl/_2023_04_03.h"
#include "xsdgen/efs1/kdl/types/_2023_04_03.h"
#include "formats/FormatReadingFamily.h"
#include "formats/FormatTable.h"

#include <array>
#include <string_view>

namespace mirt::formats {

namespace {

struct Version2023 : FormatRowTraits<DocumentFormat::FORMAT_2023_04_03> {
    using Root = ::efs1::kdl::_2023_04_03::EDKDL;
    using Person = Root::EFS1::SZV::ZL;
    using Dsv = Root::EFS1::SZV::DSV;
    using DsvPerson = Root::EFS1::SZV::DSV::ReestrDSV::ZL;
    using Basis = ::efs1::kdl::types::_2023_04_03::TipOsnovanieDNP;
    // ОснованиеДНП is not listed, so the root reader does not leave it out, while readDnpBases
    // still hands the bases over one by one.
    static constexpr std::array<std::string_view, 2> SKIP_ELEMENTS{"ДСВ", "ЗЛ"};
    static constexpr bool kAvailableForPrinting = true;
};

}  // namespace

const formats::FormatReading& formatReading2023() {
    static const FormatReadingOf<Version2023> reading;
    return reading;
}

}  // namespace mirt::formats
