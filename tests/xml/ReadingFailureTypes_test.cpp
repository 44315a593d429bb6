/*
 * Throws three reading exceptions and checks that handlers written for their base types take them,
 * with the validation details still reachable from the caught base.
 */
#include "values/BusinessException.h"
#include "values/XmlDocumentException.h"
#include "values/XsdDocumentException.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

namespace {

using namespace mirt::xml;

TEST(ReadingFailureTypes, HandlersOfTheBasesTakeTheSubtypes) {
    try {
        throw XmlDocumentValidationException("Выявлены ошибки в xml документе",
                                             {XmlValidationError{.lineNumber = 3, .columnNumber = 7, .message = "m"}},
                                             1);
    } catch (const XmlDocumentUnmarshalException& e) {
        // Catching by reference keeps the thrown object whole, so the cast can find the subtype; a
        // null result ends the test before the dereference.
        const auto* validation = dynamic_cast<const XmlDocumentValidationException*>(&e);
        ASSERT_NE(validation, nullptr);
        EXPECT_EQ(validation->errors().at(0).lineNumber, 3);
        EXPECT_FALSE(e.cause());
    }
    // EXPECT_THROW also accepts types derived from the one named.
    EXPECT_THROW(throw mirt::values::XmlDocumentException("x"), mirt::values::BusinessException);
    EXPECT_THROW(throw mirt::values::XsdDocumentException("x"), mirt::values::BusinessException);
}

}  // namespace
