#pragma once

#include "common/DocumentType.h"
#include "upp/register/dto/UppDto.h"
#include "upp/register/dto/ValidationErrorDto.h"
#include "upp/register/dto/ValidationGroupDto.h"
#include "upp/register/dto/ValidationResultDto.h"

namespace upp::process::engine::service::reg {

using common::DocumentType;
using upp::register_::dto::UppDto;
using upp::register_::dto::ValidationErrorDto;
using upp::register_::dto::ValidationGroupDto;
using upp::register_::dto::ValidationResultDto;

}  // namespace upp::process::engine::service::reg
