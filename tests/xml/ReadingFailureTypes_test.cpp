#include "base/api/exception/BusinessException.h"
#include "common/exception/XmlDocumentException.h"
#include "common/exception/XsdDocumentException.h"
#include "xml/parse/exception/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

namespace {

using namespace xml::parse::exception;

TEST(ReadingFailureTypes, HandlersOfTheBasesTakeTheSubtypes) {
    try {
        throw XmlDocumentValidationException("Выявлены ошибки в xml документе",
                                             {XmlValidationError{.lineNumber = 3, .columnNumber = 7, .message = "m"}}, 1);
    } catch (const XmlDocumentUnmarshalException& e) {
        const auto* validation = dynamic_cast<const XmlDocumentValidationException*>(&e);
        ASSERT_NE(validation, nullptr);
        EXPECT_EQ(validation->errors().at(0).lineNumber, 3);
        EXPECT_FALSE(e.cause());
    }
    EXPECT_THROW(throw common::exception::XmlDocumentException("x"), base::api::exception::BusinessException);
    EXPECT_THROW(throw common::exception::XsdDocumentException("x"), base::api::exception::BusinessException);
}

}  // namespace
