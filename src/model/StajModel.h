/*
 * Plain records for the parts of one detail line, with codes typed by the tables of StajCodes.h.
 * Members are optional or references, so a part can exist with some of its values absent.
 */
#pragma once

// Detail-line parts of a service period in the validation model.

#include "values/Decimal.h"
#include "model/ModelTypes.h"
#include "model/StajCodes.h"

namespace mirt::model {

using values::Decimal;

struct Tu {
    std::optional<BasisTuType> basisTuType;
    std::optional<Decimal> coefficient;
    std::optional<Decimal> bidShare;
};

struct PeriodInHours {
    std::optional<std::int32_t> hours;
    std::optional<std::int32_t> minutes;
};

struct PeriodCalendarUnder12 {
    std::optional<std::int32_t> allMonths;
    std::optional<std::int32_t> allDays;
};

// The two length forms are separate members; nothing here stops both or neither from being set.
struct Is {
    std::optional<GroundIsType> groundIsType;
    Ref<PeriodInHours> periodInHours;
    Ref<PeriodCalendarUnder12> periodCalendarUnder12;
};

// Shares the length records of Is and adds a share.
struct VlForDnp {
    std::optional<VlForDnpType> vlForDnpType;
    std::optional<Decimal> bidShare;
    Ref<PeriodInHours> periodInHours;
    Ref<PeriodCalendarUnder12> periodCalendarUnder12;
};

struct Sout {
    std::optional<std::string> number;
    std::optional<std::string> code;
};

}  // namespace mirt::model
