/*
 * Ties the generated record types of format 2026-06-01 to the shared reader template and hands out
 * a single reader for them.
 */
#include "formats/FormatReading2026_06_01.h"

#include "xsdgen/efs1/kdl/_2026_06_01.h"
#include "xsdgen/efs1/kdl/types/_2026_06_01.h"
#include "formats/FormatReadingFamily.h"
#include "formats/FormatTable.h"

#include <array>
#include <string_view>

namespace mirt::formats {

namespace {

// The base class looks up the row by the enum value, 5 for this format, which gives the version
// text 2026-06-01 and the root name ЭДКДЛ.
struct Version2026_06_01 : FormatRowTraits<DocumentFormat::FORMAT_2026_06_01> {
    using Root = ::efs1::kdl::_2026_06_01::EDKDL;
    using Person = Root::EFS1::SZV::ZL;
    using Dsv = Root::EFS1::SZV::DSV;
    using DsvPerson = Root::EFS1::SZV::DSV::ReestrDSV::ZL;
    using Basis = ::efs1::kdl::types::_2026_06_01::TipOsnovanieDNP;
    static constexpr std::array<std::string_view, 2> SKIP_ELEMENTS{"ДСВ", "ЗЛ"};
    static constexpr bool kAvailableForPrinting = true;
};

}  // namespace

const formats::FormatReading& formatReading2026_06_01() {
    static const FormatReadingOf<Version2026_06_01> reading;
    return reading;
}

}  // namespace mirt::formats
