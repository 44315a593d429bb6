/*
 * Turns the host clock's current time into a calendar date in the host's time zone.
 */
#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

#include <ctime>

#include "common/time/HostZone.h"

namespace validation::core::validators::validator::efs::oss {

common::time::LocalDate hostToday() {
    const std::tm local = common::time::hostLocalTm(std::time(nullptr));
    // std::tm counts years from 1900 and months from 0, so 124 and 2 stand for March 2024.
    return common::time::makeDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                  static_cast<unsigned>(local.tm_mday));
}

}  // namespace validation::core::validators::validator::efs::oss
