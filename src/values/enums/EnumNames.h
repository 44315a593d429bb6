#pragma once

// Plain code enums from one list: the enum, its constants in order and name().
//   #define MY_VALUES(X) X(A) X(B)
//   MIRT_PLAIN_ENUM(MyEnum, MY_VALUES)
// gives enum class MyEnum, allMyEnums, ordinal(MyEnum) and name(MyEnum).

#include <array>
#include <cstdint>
#include <string_view>

#define MIRT_ENUM_CONSTANT(c) c,
#define MIRT_ENUM_QUALIFIED(c) EnumType::c,
#define MIRT_ENUM_NAME(c) #c,
#define MIRT_ENUM_COUNT(c) +1

#define MIRT_PLAIN_ENUM(Enum, VALUES)                                                                              \
    enum class Enum : std::uint8_t { VALUES(MIRT_ENUM_CONSTANT) };                                                 \
    namespace Enum##_detail {                                                                                      \
        using EnumType = Enum;                                                                                     \
        inline constexpr std::array<Enum, 0 VALUES(MIRT_ENUM_COUNT)> all = {VALUES(MIRT_ENUM_QUALIFIED)};          \
        inline constexpr std::array<std::string_view, 0 VALUES(MIRT_ENUM_COUNT)> names = {VALUES(MIRT_ENUM_NAME)}; \
    }                                                                                                              \
    inline constexpr auto all##Enum##s = Enum##_detail::all;                                                       \
    inline constexpr int ordinal(Enum e) { return static_cast<int>(e); }                                           \
    inline constexpr std::string_view name(Enum e) { return Enum##_detail::names[ordinal(e)]; }
