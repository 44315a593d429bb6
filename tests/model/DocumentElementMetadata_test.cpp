/*
 * Checks the text form of a metadata record: absent fields print as null, and so does the id,
 * which these three constructor arguments do not set.
 */
#include "model/DocumentElementMetadata.h"

#include <gtest/gtest.h>

namespace {

using mirt::model::DocumentElementMetadataImpl;

TEST(DocumentElementMetadataImpl, TextForm) {
    DocumentElementMetadataImpl m(17, "/ЭДКДЛ/ЕФС-1", "ЕФС-1");
    EXPECT_EQ(m.toString(), "DocumentElementMetadataImpl(id=null, line=17, path=/ЭДКДЛ/ЕФС-1, name=ЕФС-1)");
    EXPECT_EQ(DocumentElementMetadataImpl(std::nullopt, std::nullopt, std::nullopt).toString(),
              "DocumentElementMetadataImpl(id=null, line=null, path=null, name=null)");
}

}  // namespace
