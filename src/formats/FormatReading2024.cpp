/*
 * Ties the generated ЭДКДЛ record types dated 2024-01-01 to the shared reader template and hands
 * out a single reader for them.
 */
#include "formats/FormatReading2024.h"

#include "xsdgen/efs1/kdl/_2024_01_01.h"
#include "xsdgen/efs1/kdl/types/_2024_01_01.h"
#include "formats/FormatReadingFamily.h"
#include "formats/FormatTable.h"

#include <array>
#include <string_view>

namespace mirt::formats {

namespace {

// The date alone does not identify this format: AF_2 has the same one, and only the root element,
// ЭДКДЛ here and ЭДЗМТ there, separates their rows.
struct Version2024 : FormatRowTraits<DocumentFormat::FORMAT_2024_01_01_AF_VGN> {
    using Root = ::efs1::kdl::_2024_01_01::EDKDL;
    using Person = Root::EFS1::SZV::ZL;
    using Dsv = Root::EFS1::SZV::DSV;
    using DsvPerson = Root::EFS1::SZV::DSV::ReestrDSV::ZL;
    using Basis = ::efs1::kdl::types::_2024_01_01::TipOsnovanieDNP;
    static constexpr std::array<std::string_view, 2> SKIP_ELEMENTS{"ДСВ", "ЗЛ"};
    static constexpr bool kAvailableForPrinting = true;
};

}  // namespace

const formats::FormatReading& formatReading2024() {
    static const FormatReadingOf<Version2024> reading;
    return reading;
}

}  // namespace mirt::formats
