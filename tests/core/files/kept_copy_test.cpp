// The one writer of the copies kept for the user: the names it gives, and what it tells.
#include <vector>

#include "core/files/history_file.h"
#include "core/files/kept_copy.h"
#include "files_fixture.h"

namespace files_test {
namespace {

std::vector<Copy_Failure> told;
bool Record(const Copy_Failure& failure) {
    told.push_back(failure);
    return false;
}

class Kept_Copy_Test : public Files_Test {
protected:
    void SetUp() override {
        Files_Test::SetUp();
        told.clear();
        Kept_Copy_Teller(&Record);
        std::filesystem::create_directories(dir / "User" / "copies");
    }
    void TearDown() override {
        Kept_Copy_Teller(nullptr);
        Files_Test::TearDown();
    }
};

// A name already held (by a file, a folder or a link, even one that leads nowhere) is passed
// over for "<stem> (n)<suffix>"; what held it is left as it was.
TEST_F(Kept_Copy_Test, ACopyTakesTheFirstFreeNameAndReplacesNothing) {
    const auto folder = dir / "User" / "copies";
    Write_Bytes(folder / "a.tca", "earlier");
    std::filesystem::create_directories(folder / "a (2).tca");
    std::filesystem::create_symlink(folder / "nowhere", folder / "a (3).tca");
    EXPECT_EQ(Kept_Copy_Name("User\\copies", "a", ".tca"), (folder / "a (4).tca").string());
    const Kept_Copy kept = Keep_Copy(Copy_Road::Dated, "User\\copies", "a", ".tca", "newer");
    EXPECT_EQ(kept.path, (folder / "a (4).tca").string());
    EXPECT_TRUE(kept.go_on);
    EXPECT_EQ(Read_Bytes(folder / "a (4).tca"), "newer");
    EXPECT_EQ(Read_Bytes(folder / "a.tca"), "earlier");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a (2).tca"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "a (3).tca"));
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
    EXPECT_TRUE(told.empty());
}

// A copy of a file takes its bytes; a file that cannot be read is a copy that cannot be kept:
// nothing is written, the failure is told, and what it protects may not be replaced.
TEST_F(Kept_Copy_Test, ACopyOfAFileThatCannotBeReadIsNoCopy) {
    const auto folder = dir / "User" / "copies";
    Write_Bytes(dir / "User" / "drawing.tca", "the user's drawing");
    const Kept_Copy kept = Keep_Copy_Of_File(Copy_Road::Overwrite_History, "User\\drawing.tca", "User\\copies", "x", ".tca");
    EXPECT_TRUE(kept.go_on);
    EXPECT_EQ(kept.path, (folder / "x.tca").string());
    EXPECT_EQ(Read_Bytes(folder / "x.tca"), "the user's drawing");

    const Kept_Copy missing = Keep_Copy_Of_File(Copy_Road::Overwrite_History, "User\\missing.tca", "User\\copies", "y", ".tca");
    EXPECT_FALSE(missing.go_on);
    EXPECT_EQ(missing.path, "");
    EXPECT_FALSE(std::filesystem::exists(folder / "y.tca")) << "an empty copy was kept";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].road, Copy_Road::Overwrite_History);
    EXPECT_EQ(told[0].copy, (folder / "y.tca").string());
    EXPECT_EQ(told[0].protects, (dir / "User" / "missing.tca").string());
}

// A copy the user asked for is told at each failure; one the program makes on its own (the
// history, a damaged file kept aside) once, and again only after one was kept in between. A road
// of one fixed name fails rather than replace a file there.
TEST_F(Kept_Copy_Test, FailuresAreToldByRoad) {
    const struct {
        Copy_Road road;
        int told_of_three;
    } cases[] = {{Copy_Road::Dated, 3}, {Copy_Road::Overwrite_History, 3}, {Copy_Road::History, 1}, {Copy_Road::Damaged_Aside, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Copy_Road_Of(c.road).name);
        told.clear();
        basic::Reset_Shared_State();
        const auto folder = dir / "User" / Copy_Road_Of(c.road).name;   // not there: nothing can be written
        const std::string program_folder = "User\\" + std::string(Copy_Road_Of(c.road).name);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(Keep_Copy(c.road, program_folder, "x", ".tca", "bytes", "User\\protected").go_on);
        ASSERT_EQ(static_cast<int>(told.size()), c.told_of_three);
        EXPECT_EQ(told[0].road, c.road);
        EXPECT_EQ(told[0].copy, (folder / "x.tca").string());
        EXPECT_EQ(told[0].protects, (dir / "User" / "protected").string());
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Keep_Copy(c.road, program_folder, "x", ".tca", "bytes").go_on);
        std::filesystem::remove_all(folder);
        Keep_Copy(c.road, program_folder, "x", ".tca", "bytes");
        EXPECT_EQ(static_cast<int>(told.size()), c.told_of_three + 1) << "not told again after a copy was kept";
    }

    // The history's newest copy has one name: a 200.tca the renumbering could not move (199.tca
    // is a folder here) stays, and the failure is told.
    told.clear();
    basic::Reset_Shared_State();
    Write_Bytes(dir / "User" / "履歴" / "200.tca", "the newest copy");
    std::filesystem::create_directories(dir / "User" / "履歴" / "199.tca");
    EXPECT_FALSE(History_Save());
    EXPECT_EQ(Read_Bytes(dir / "User" / "履歴" / "200.tca"), "the newest copy");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].road, Copy_Road::History);
}

}  // namespace
}  // namespace files_test
