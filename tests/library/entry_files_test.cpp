// The picture library's entry files: swaps (and their undo), delete, the exchange folder,
// picture registration, the library writer and the folders made at activation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/drawing_file.h"
#include "core/model/tables.h"
#include "library/entry_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Every test works in its own folder, named after the test and set as the program's folder. The
// helpers take paths relative to it with forward slashes, while the library calls get the
// program's backslash paths to the same files.
class Entry_Files_Test : public testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        dir_ = Test_Temp_Dir("drimosa_entry_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        for (const char* sub : {"書庫/書庫1/図面", "書庫/書庫1/書類", "書庫/画像1"}) fs::create_directories(dir_ / sub);
        basic::Set_App_Dir(dir_);
        // The blank thumbnail has recognisable bytes, so a test can tell whether it was kept,
        // replaced or copied elsewhere.
        Put("書庫/書庫1/t0.jpg", "blank");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // An existing file is replaced whole. Missing parent folders are not made and a failed write
    // is not reported, so the folder must exist first.
    void Put(const std::string& relative, const std::string& bytes) {
        std::ofstream(dir_ / relative, std::ios::binary) << bytes;
    }
    std::string Get(const std::string& relative) {
        std::string bytes;
        return basic::Read_File(relative, bytes) ? bytes : "<none>";
    }
    bool Has(const std::string& relative) { return fs::exists(dir_ / relative); }
    fs::path dir_;
};

// A shelf path ends without a separator and an image store path ends with one. The store check
// depends on this: "画像2\" is accepted and "画像2" is not.
const std::string Shelf = "書庫\\書庫1";
const std::string Store = "書庫\\画像1\\";

TEST(Entry_Paths, KindsAndFileNames) {
    EXPECT_TRUE(Is_Shelf("書庫\\書庫10"));
    EXPECT_TRUE(Is_Shelf("書庫1"));
    EXPECT_FALSE(Is_Shelf(Store));
    EXPECT_TRUE(Is_Image_Store("書庫\\画像2\\"));
    EXPECT_FALSE(Is_Image_Store("書庫\\画像2"));
    EXPECT_EQ(Entry_Path(Shelf, 5, Entry_Part::Thumbnail), "書庫\\書庫1\\t5.jpg");
    EXPECT_EQ(Entry_Path(Shelf, 5, Entry_Part::Detail), "書庫\\書庫1\\v5.jpg");
    EXPECT_EQ(Entry_Kind_Path(Shelf, 5, "図面"), "書庫\\書庫1\\図面\\5.tca");
    // A drawing goes to its own folder as .tca; the kind asked for here lands in 書類 as .jcc.
    EXPECT_EQ(Entry_Kind_Path(Shelf, 5, "仕様書"), "書庫\\書庫1\\書類\\5.jcc");
    EXPECT_EQ(Swap_Marker("書庫1"), "書庫\\書庫1\\入替え.jpg");
    EXPECT_EQ(Swap_Marker(Store), "書庫\\画像1\\入替え.jpg");
    EXPECT_EQ(Register_Target(Store, 3, 10), "書庫\\画像1\\3.jpg");
    EXPECT_EQ(Register_Target(Shelf, 3, 12), "書庫\\書庫1\\v3.jpg");
    // A mode that registers no picture gives an empty target instead of a path.
    EXPECT_EQ(Register_Target(Shelf, 3, 4), "");
}

// Entry 5 alone has a thumbnail and a drawing, entry 7 alone a detail picture, and both have a
// document. So the first three files move to the other number, and only the documents trade
// places.
TEST_F(Entry_Files_Test, ShelfSwapMovesOrExchangesEachFile) {
    Put("書庫/書庫1/t5.jpg", "T5");
    Put("書庫/書庫1/図面/5.tca", "D5");
    Put("書庫/書庫1/v7.jpg", "V7");
    Put("書庫/書庫1/書類/5.jcc", "J5");
    Put("書庫/書庫1/書類/7.jcc", "J7");
    // Both flags start at the opposite of the expected answer, so the swap must set each of them
    // to pass.
    bool a_thumb = false, b_thumb = true;
    ASSERT_TRUE(Entry_Swap(Shelf, 5, 7, &a_thumb, &b_thumb));
    // The flags tell which entry had a thumbnail before the swap: true for 5 and false for 7,
    // although afterwards the file is t7.jpg.
    EXPECT_TRUE(a_thumb);
    EXPECT_FALSE(b_thumb);
    const struct { const char* file; const char* bytes; } expected[] = {
        {"書庫/書庫1/t7.jpg", "T5"},          {"書庫/書庫1/t5.jpg", "<none>"}, {"書庫/書庫1/図面/7.tca", "D5"},
        {"書庫/書庫1/図面/5.tca", "<none>"}, {"書庫/書庫1/v5.jpg", "V7"},     {"書庫/書庫1/v7.jpg", "<none>"},
        {"書庫/書庫1/書類/5.jcc", "J7"},     {"書庫/書庫1/書類/7.jcc", "J5"},
    };
    for (const auto& row : expected) EXPECT_EQ(Get(row.file), row.bytes) << row.file;
    // The temporary names must be free again, since a leftover one makes a later swap fail, as the
    // next test shows.
    for (const char* temp : {"書庫/書庫1/図面/A.tca", "書庫/書庫1/図面/B.tca", "書庫/書庫1/書類/A.jcc", "書庫/書庫1/書類/B.jcc"})
        EXPECT_FALSE(Has(temp)) << temp;
    EXPECT_EQ(Cell_Picture(Shelf, 7), "書庫\\書庫1\\t7.jpg");
    // An entry without a thumbnail of its own is shown with the shared blank one.
    EXPECT_EQ(Cell_Picture(Shelf, 5), Blank_Thumbnail);
}

// A swap is all or nothing across the kinds of file: when the documents cannot be exchanged, the
// thumbnails must also stand under their old numbers.
TEST_F(Entry_Files_Test, FailedSwapPutsEveryFileBack) {
    Put("書庫/書庫1/t5.jpg", "T5");
    Put("書庫/書庫1/t7.jpg", "T7");
    Put("書庫/書庫1/書類/5.jcc", "J5");
    Put("書庫/書庫1/書類/7.jcc", "J7");
    Put("書庫/書庫1/書類/A.jcc", "in the way");  // the documents' temporary name is taken
    EXPECT_FALSE(Entry_Swap(Shelf, 5, 7));
    EXPECT_EQ(Get("書庫/書庫1/t5.jpg"), "T5");
    EXPECT_EQ(Get("書庫/書庫1/t7.jpg"), "T7");
    EXPECT_EQ(Get("書庫/書庫1/書類/5.jcc"), "J5");
    EXPECT_EQ(Get("書庫/書庫1/書類/7.jcc"), "J7");
    EXPECT_FALSE(Has("書庫/書庫1/図面/A.tca"));
    EXPECT_FALSE(Has("書庫/書庫1/図面/B.tca"));
}

TEST_F(Entry_Files_Test, StoreSwapExchangesImages) {
    Put("書庫/画像1/0.jpg", "I0");
    Put("書庫/画像1/3.jpg", "I3");
    // In a store, number 0 is an ordinary picture and can be swapped; on a shelf it is the blank
    // thumbnail.
    ASSERT_TRUE(Entry_Swap(Store, 0, 3));
    EXPECT_EQ(Get("書庫/画像1/0.jpg"), "I3");
    EXPECT_EQ(Get("書庫/画像1/3.jpg"), "I0");
    EXPECT_FALSE(Has("書庫/画像1/A.jpg"));
}

TEST_F(Entry_Files_Test, DeleteSparesTheBlankThumbnailButNotStorePictureZero) {
    for (const char* f : {"書庫/書庫1/t5.jpg", "書庫/書庫1/v5.jpg", "書庫/書庫1/図面/5.tca", "書庫/書庫1/書類/5.jcc",
                          "書庫/画像1/0.jpg"})
        Put(f, "x");
    // The refusal is reported as false, and the file must still be there.
    EXPECT_FALSE(Entry_Delete(Shelf, 0));
    EXPECT_TRUE(Has("書庫/書庫1/t0.jpg"));
    EXPECT_TRUE(Entry_Delete(Shelf, 5));
    for (const char* f : {"書庫/書庫1/t5.jpg", "書庫/書庫1/v5.jpg", "書庫/書庫1/図面/5.tca", "書庫/書庫1/書類/5.jcc"})
        EXPECT_FALSE(Has(f)) << f;
    EXPECT_TRUE(Entry_Delete(Store, 0));
    EXPECT_FALSE(Has("書庫/画像1/0.jpg"));
}

TEST_F(Entry_Files_Test, ClipBoxExportEmptiesFirstAndImportCopiesWhatIsThere) {
    fs::create_directories(dir_ / "書庫/ClipBox");
    // Entry 5 has no detail picture, so nothing would overwrite this one. Its absence after the
    // export proves that the box was emptied first.
    Put("書庫/ClipBox/v.jpg", "stale");
    Put("書庫/書庫1/t5.jpg", "T5");
    Put("書庫/書庫1/図面/5.tca", "D5");
    ASSERT_TRUE(Clip_Export(Shelf, 5));
    EXPECT_EQ(Get("書庫/ClipBox/t.jpg"), "T5");
    EXPECT_EQ(Get("書庫/ClipBox/図面.tca"), "D5");
    EXPECT_FALSE(Has("書庫/ClipBox/v.jpg"));
    EXPECT_FALSE(Has("書庫/ClipBox/書類.jcc"));

    // The box holds no detail picture at this point, so the import must leave this one alone: it
    // replaces only the parts it has.
    Put("書庫/書庫1/v9.jpg", "V9");
    ASSERT_TRUE(Clip_Import(Shelf, 9));
    EXPECT_EQ(Get("書庫/書庫1/t9.jpg"), "T5");
    EXPECT_EQ(Get("書庫/書庫1/図面/9.tca"), "D5");
    EXPECT_EQ(Get("書庫/書庫1/v9.jpg"), "V9");
    EXPECT_FALSE(Clip_Import(Shelf, 0));
    EXPECT_EQ(Get("書庫/書庫1/t0.jpg"), "blank");
}

TEST_F(Entry_Files_Test, RegistrationCopiesOnlyAnExistingPicture) {
    Put("pic.jpg", "PIC");
    const std::string source = (dir_ / "pic.jpg").string();
    // Mode 10 writes a store picture, 11 a shelf thumbnail and 12 a shelf detail picture. The last
    // row aims at the blank thumbnail, which must be refused and keep its bytes.
    const struct { std::string folder; int n; int mode; bool copied; const char* target; } cases[] = {
        {Shelf, 4, 11, true, "書庫/書庫1/t4.jpg"},
        {Shelf, 4, 12, true, "書庫/書庫1/v4.jpg"},
        {Store, 0, 10, true, "書庫/画像1/0.jpg"},
        {Shelf, 0, 11, false, "書庫/書庫1/t0.jpg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Picture_Register(source, c.folder, c.n, c.mode), c.copied) << c.target;
        EXPECT_EQ(Get(c.target) == "PIC", c.copied) << c.target;
    }
    EXPECT_FALSE(Picture_Register((dir_ / "none.jpg").string(), Shelf, 6, 11));
    EXPECT_FALSE(Has("書庫/書庫1/t6.jpg"));
    // A missing source must not come into being as an empty file through the attempt to read it.
    EXPECT_FALSE(Has("none.jpg"));
    EXPECT_FALSE(Picture_Register("", Shelf, 6, 11));
}

TEST_F(Entry_Files_Test, LibrarySaveReplacesTheWholeFileAndKeepsItOnFailure) {
    const std::string target = "書庫\\書庫1\\図面\\5.tca";
    const std::string record0 = (dir_ / "書庫/書庫1/図面/5.tca").string();
    // Writing over the old bytes without shortening the file would leave a tail of z, which the
    // comparison of the whole content would catch.
    Put("書庫/書庫1/図面/5.tca", std::string(200000, 'z'));  // longer than the new file
    Layer_Count = 2;
    ASSERT_TRUE(Library_Save(target, record0));
    // The save leaves the drawing with one layer. The expected bytes below are built after it,
    // from that same state.
    EXPECT_EQ(Layer_Count, 1);
    const std::string bytes = Get("書庫/書庫1/図面/5.tca");
    EXPECT_EQ(bytes, Drawing_File_Bytes(record0, 5));
    // The first record takes 100 bytes, so the version given as 5 begins at offset 100.
    EXPECT_EQ(bytes.substr(100, 1), "5");
    Drawing_File read;
    EXPECT_EQ(Parse_Drawing_File(bytes, read), Read_Status::Done);
    EXPECT_EQ(read.Last_Record, 500);

    fs::create_directories(dir_ / "書庫/書庫1/図面/6.tca");  // a folder where the file should go
    EXPECT_FALSE(Library_Save("書庫\\書庫1\\図面\\6.tca", "x"));
}

TEST_F(Entry_Files_Test, FoldersAreMadeOnceWithBlankExchangePictures) {
    // An empty result means that every folder is there; otherwise it is the path that could not be
    // made.
    EXPECT_EQ(Library_Folders_Create(), "");
    EXPECT_TRUE(fs::is_directory(dir_ / "書庫/画像2"));
    EXPECT_EQ(Get("書庫/ClipBox/t.jpg"), "blank");
    EXPECT_EQ(Get("書庫/ClipBox/v.jpg"), "blank");
    // The second call must find this picture and leave it, since blanks are put only where none
    // exists.
    Put("書庫/ClipBox/t.jpg", "mine");
    EXPECT_EQ(Library_Folders_Create(), "");
    EXPECT_EQ(Get("書庫/ClipBox/t.jpg"), "mine");

    fs::remove_all(dir_ / "書庫");
    // A plain file under the library's name blocks every folder below it, so the first one tried
    // is returned.
    Put("書庫", "a file, not a folder");
    EXPECT_EQ(Library_Folders_Create(), "書庫\\画像1");
}

}  // namespace
