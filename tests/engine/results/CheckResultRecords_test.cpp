/*
 * Checks how the validation result records are ordered, built, printed and hashed. check() makes a
 * record with just a code and a result, which the comparison and builder tests use as material.
 * Absent values matter throughout: they are printed as null, have a place in the hash, differ from
 * empty lists, and in some positions are refused with std::invalid_argument. The expected texts
 * and hash fix the order of the fields, so moving or adding a field in a record shows up here.
 */
#include "engine/results/PersonValidationResultDto.h"
#include "engine/results/ValidationGroupDto.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace mirt::engine::results;

// All other fields stay absent, so two such records can differ in nothing but the code and the
// result.
ValidationResultDto check(std::optional<std::string> code, std::optional<int> result) {
    return ValidationResultDto{.validationCode = std::move(code), .resultCode = result};
}

TEST(ValidationResultDto, CompareTo) {
    // ab is a.compareTo(b) and ba is b.compareTo(a). Both are stated because one does not follow
    // from the other: equal results under different codes give 1 in both directions.
    struct Row {
        const char* name;
        ValidationResultDto a;
        ValidationResultDto b;
        int ab;
        int ba;
    };
    const Row rows[] = {
        {"higher result first", check("АФ.КСФ.1.1", 50), check("АФ.СХ.1.1", 10), -1, 1},
        {"equal result codes give +1 both ways", check("A", 30), check("B", 30), 1, 1},
        {"same code is 0 whatever the result", check("A", 10), check("A", 50), 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.a.compareTo(r.b), r.ab);
        EXPECT_EQ(r.b.compareTo(r.a), r.ba);
    }
    // Equality also looks at the result, so a compareTo() of 0 does not mean that the records are
    // equal.
    EXPECT_NE(check("A", 10), check("A", 50));
    // An absent code on the other side counts as a different code.
    EXPECT_EQ(check("A", 50).compareTo(check(std::nullopt, 20)), -1);
    EXPECT_EQ(check("A", 20).compareTo(check(std::nullopt, 50)), 1);
    // The codes are not treated alike: an absent one is accepted in the argument, as above, but
    // refused in the record whose compareTo() is called.
    EXPECT_THROW(check(std::nullopt, 20).compareTo(check("A", 50)), std::invalid_argument);
    // With different codes the results decide, so an absent result on the left is refused.
    EXPECT_THROW(check("A", std::nullopt).compareTo(check("B", 50)), std::invalid_argument);
}

TEST(ValidationGroupDto, BuilderCollectsAndCopies) {
    // build() turns results that were never given into a present, empty list. The unbuilt builder
    // still prints them as null, as the next test shows.
    auto empty = ValidationGroupDto::builder().name("Блок").build();
    ASSERT_TRUE(empty.validationResults.has_value());
    EXPECT_TRUE(empty.validationResults->empty());

    auto one = ValidationGroupDto::builder().validationResults(std::vector{check("A", 0)}).build();
    EXPECT_EQ(one.validationResults->size(), 1u);

    std::vector<ValidationResultDto> three{check("A", 0), check("B", 10), check("C", 50)};
    auto builder = ValidationGroupDto::builder();
    // The vector is passed as a named object and changed after build(), and the builder is added
    // to as well. The block must still have its three checks, so it may share its list with
    // neither of them.
    builder.validationResults(three);
    auto block = builder.build();
    three.push_back(check("D", 0));
    builder.validationResults(std::vector{check("E", 0)});
    ASSERT_EQ(block.validationResults->size(), 3u);
    EXPECT_EQ((*block.validationResults)[2].validationCode, "C");

    // Appends in order.
    auto appended = ValidationGroupDto::builder()
                        .validationResults(std::vector{check("A", 0)})
                        .validationResults(std::vector{check("B", 0), check("C", 0)})
                        .build();
    ASSERT_EQ(appended.validationResults->size(), 3u);
    EXPECT_EQ((*appended.validationResults)[1].validationCode, "B");
}

TEST(ValidationGroupDto, NullCollectionFailsAndLeavesBuilder) {
    auto builder = ValidationGroupDto::builder();
    builder.validationResults(std::vector{check("A", 0)});
    try {
        builder.validationResults(std::nullopt);
        // Reached when no exception came. ADD_FAILURE() records that without leaving the test, so
        // the checks below still run.
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "validationResults cannot be null");
    }
    // The refused call must leave what was gathered before it: the one check "A" is still there.
    EXPECT_EQ(builder.build().validationResults->size(), 1u);
    EXPECT_EQ(ValidationGroupDto::builder().toString(),
              "ValidationGroupDto.ValidationGroupDtoBuilder(id=null, uppId=null, name=null, parentId=null, "
              "validationResults=null)");
}

TEST(CheckResultRecords, TextFormsOfEmptyRecords) {
    struct Row {
        const char* name;
        std::string text;
        // Names and order of the fields are part of the expected text, and each absent field has
        // to show up as null.
        const char* expected;
    };
    const Row rows[] = {
        {"block", ValidationGroupDto{}.toString(),
         "ValidationGroupDto(id=null, uppId=null, name=null, parentId=null, validationResults=null)"},
        {"check", ValidationResultDto{}.toString(),
         "ValidationResultDto(id=null, uppId=null, personValidationResultId=null, validationGroupId=null, "
         "validationCode=null, description=null, resultCode=null, validationErrors=null, errorCount=null)"},
        {"error", ValidationErrorDto{}.toString(),
         "ValidationErrorDto(id=null, validationResultId=null, lineNumber=null, path=null, expectedValue=null, "
         "objectName=null, objectValue=null, personId=null, position=null)"},
        {"summary", PersonValidationResultDto{}.toString(),
         "PersonValidationResultDto(id=null, personId=null, uppId=null, validationProtocolId=null, "
         "maxResultCode=null, validationResults=null)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.text, r.expected);
    }
}

TEST(CheckResultRecords, NestedTextAndHashOrder) {
    // Designated initialisers have to follow the order in which the fields are declared, so
    // reordering the record's fields can stop this from compiling.
    ValidationResultDto c{.uppId = 7,
                          .validationCode = "АФ.СХ.1.1",
                          .resultCode = 50,
                          .validationErrors = std::vector{ValidationErrorDto{
                              .lineNumber = 1, .path = "/", .objectValue = "XSD", .position = 1}},
                          .errorCount = 1};
    // A list is printed in square brackets with the full text of its records, and strings stand
    // without quotes.
    EXPECT_EQ(
        c.toString(),
        "ValidationResultDto(id=null, uppId=7, personValidationResultId=null, validationGroupId=null, "
        "validationCode=АФ.СХ.1.1, description=null, resultCode=50, validationErrors=[ValidationErrorDto(id=null, "
        "validationResultId=null, lineNumber=1, path=/, expectedValue=null, objectName=null, objectValue=XSD, "
        "personId=null, position=1)], errorCount=1)");
    // Integer fields first: id, validationResultId, lineNumber, personId, position.
    ValidationErrorDto e{.lineNumber = 5, .position = 2};
    // 32-bit arithmetic that wraps around, done unsigned
    std::uint32_t expected = 1;
    // Each step multiplies by 59 and adds the value of one field, with 43 for an absent one; the
    // first step gives 1 * 59 + 43 = 102. The integers come first as 43, 43, 5, 43, 2, followed by
    // the four absent text fields.
    for (std::uint32_t v : {43u, 43u, 5u, 43u, 2u, 43u, 43u, 43u, 43u}) expected = expected * 59 + v;
    EXPECT_EQ(e.hashCode(), static_cast<std::int32_t>(expected));
    // A 64-bit integer hashes to the xor of its halves.
    ValidationErrorDto big{.id = (std::int64_t{3} << 32) | 5};
    // The halves of big's id are 3 and 5, and 3 xor 5 is 6. The id 6 has an upper half of 0 and so
    // also hashes as 6.
    ValidationErrorDto small{.id = 6};
    EXPECT_EQ(big.hashCode(), small.hashCode());
}

TEST(CheckResultRecords, AbsentAndEmptyListsDiffer) {
    ValidationResultDto absent = check("A", 0);
    ValidationResultDto empty = check("A", 0);
    // emplace() makes the list present with no elements, which is the one difference between the
    // two records.
    empty.validationErrors.emplace();
    EXPECT_NE(absent, empty);
    EXPECT_NE(absent.hashCode(), empty.hashCode());
}

}  // namespace
