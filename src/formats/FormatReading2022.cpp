/*
 * Ties the generated record types of format 2022-09-22 to the shared reader template and hands out
 * a single reader for them.
 */
#include "formats/FormatReading2022.h"

#include "xsdgen/efs1/zmt/_2022_09_22.h"
#include "xsdgen/efs1/zmt/types/_2022_09_22.h"
#include "formats/FormatReadingFamily.h"
#include "formats/FormatTable.h"

#include <array>
#include <string_view>

namespace mirt::formats {

namespace {

struct Version2022 : FormatRowTraits<DocumentFormat::FORMAT_2022_09_22> {
    using Root = ::efs1::zmt::_2022_09_22::EDZMT;
    using Person = Root::EFS1::SZV::ZL;
    using Dsv = Root::EFS1::SZV::DSV;
    using DsvPerson = Root::EFS1::SZV::DSV::ReestrDSV::ZL;
    using Basis = ::efs1::zmt::types::_2022_09_22::TipOsnovanieDNP;
    // the early-pension bases are read one by one as well, not with the root
    static constexpr std::array<std::string_view, 3> SKIP_ELEMENTS{"ДСВ", "ЗЛ", "ОснованиеДНП"};
    static constexpr bool kAvailableForPrinting = false;
};

}  // namespace

const formats::FormatReading& formatReading2022() {
    // Built on the first call, which C++ makes thread-safe for a local static; later calls return
    // the same object, so callers must not delete it.
    static const FormatReadingOf<Version2022> reading;
    return reading;
}

}  // namespace mirt::formats
