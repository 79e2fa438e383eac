// The grading dialog's size names as grading reads them.
#include <gtest/gtest.h>

#include "finishing/FormGR.h"
#include "platform/platform.h"

namespace {

TEST(FormGR_Test, FirstReadLoadsTheSizeNamesHidden) {
    const Size_Names names = FormGR().Size_Name_Texts();
    EXPECT_EQ(names, (Size_Names{"5", "7", "9", "11", "13", "15"}));
    EXPECT_FALSE(FormGR().Visible());
    FormGR().SizeName3.Text("M");
    EXPECT_EQ(FormGR().Size_Name_Texts()[2], "M");
    FormGR().Unload();
}

}  // namespace
