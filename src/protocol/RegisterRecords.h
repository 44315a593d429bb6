#pragma once

#include "values/DocumentType.h"
#include "engine/results/UppDto.h"
#include "engine/results/ValidationErrorDto.h"
#include "engine/results/ValidationGroupDto.h"
#include "engine/results/ValidationResultDto.h"

namespace mirt::protocol {
namespace reg {

using engine::results::UppDto;
using engine::results::ValidationErrorDto;
using engine::results::ValidationGroupDto;
using engine::results::ValidationResultDto;
using values::DocumentType;

}  // namespace reg
}  // namespace mirt::protocol
