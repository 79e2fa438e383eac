#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/drafting_link.h"
#include "app/file_menu.h"
#include "app/run_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "dxf_fixture.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "render/canvas.h"
#include "support/drawing_name.h"

namespace {

using dxf_test::Generated_Dxf;

class DXF_Import_Test : public dxf_test::Program_Folder_Test {
protected:
    DXF_Status Import(const std::string& name) { return Import_Saved((Generated_Dxf() / name).string()); }

    // A DXF written by hand: the lines joined with `line_end`.
    DXF_Status Import_Text(std::initializer_list<std::string> lines, const std::string& line_end = "\n") {
        std::string text;
        for (const auto& l : lines) text += l + line_end;
        const auto file = dir / "hand.dxf";
        dxf_test::Write_Bytes(file, basic::To_CP932(text));
        return Import_Saved(file.string());
    }

    static std::pair<float, float> Pt(int line, int point) { return {Line_X[1][line][point], Line_Y[1][line][point]}; }
    // Model point of a DXF point.
    static std::pair<float, float> Model(double x, double y) {
        return {basic::Sng((x + 100) * 1000), basic::Sng(1 - (y - 50) * 1000)};
    }
    static void Expect_Near(std::pair<float, float> got, std::pair<float, float> want) {
        EXPECT_NEAR(got.first, want.first, 0.5);
        EXPECT_NEAR(got.second, want.second, 0.5);
    }
};

TEST_F(DXF_Import_Test, LineBecomesModelUnitsAndShortLinesAreDropped) {
    ASSERT_EQ(Import("line.dxf"), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Npts[1][1], 2);
    EXPECT_EQ(Pt(1, 1), std::make_pair(100000.0f, 50001.0f));
    EXPECT_EQ(Pt(1, 2), std::make_pair(110000.0f, 50001.0f));
    const std::int16_t attrs[7] = {15, 0, 0, 0, 0, 0, 0};
    for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(Line_Attr[1][1][slot], attrs[slot]) << slot;
    EXPECT_EQ(Line_Name[1][1], std::string(50, ' '));
    EXPECT_EQ(Headless_Drafting().texts["Text1"], "1");
    // The block definitions of the file give the group a fresh code of fabric class 01.
    EXPECT_EQ(std::fmod(Line_Group[1][1], 100.0f), 1.0f);
    for (int layer = 0; layer < Layer_Capacity; ++layer) EXPECT_EQ(Item_Count[layer], 4) << layer;
    EXPECT_EQ(Line_Count[0], 0);
    EXPECT_EQ(Line_Count[2], 0);
}

TEST_F(DXF_Import_Test, LongPolylineContinuesInChainsOf33SharingEndPoints) {
    ASSERT_EQ(Import("polyline40.dxf"), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Npts[1][1], 33);
    EXPECT_EQ(Line_Npts[1][2], 8);
    Expect_Near(Pt(1, 1), Model(1, 2));
    Expect_Near(Pt(1, 33), Model(33, 66));
    Expect_Near(Pt(2, 1), Model(33, 66));
    Expect_Near(Pt(2, 8), Model(40, 80));
    EXPECT_EQ(Line_Attr[1][1][3], 0);
}

TEST_F(DXF_Import_Test, ClosedPolylineComesInOpenAndTheNextEntityIsStillRead) {
    ASSERT_EQ(Import("polyline_closed.dxf"), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Npts[1][1], 3);
    Expect_Near(Pt(1, 3), Model(5, 5));
    EXPECT_EQ(Line_Npts[1][2], 2);
    Expect_Near(Pt(2, 2), Model(0, 7));
}

TEST_F(DXF_Import_Test, SplineControlPointsBecomeCurvePiecesOfFour) {
    struct Case {
        const char* file;
        std::vector<int> piece_points;
    };
    for (const Case& c : {Case{"spline7.dxf", {4, 4}}, Case{"spline5.dxf", {4, 2}}}) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(Import(c.file), DXF_Status::Done);
        ASSERT_EQ(Line_Count[1], static_cast<int>(c.piece_points.size()));
        for (std::size_t k = 0; k < c.piece_points.size(); ++k) {
            const int line = static_cast<int>(k) + 1;
            EXPECT_EQ(Line_Npts[1][line], c.piece_points[k]);
            // A piece of two points is straight: the redraw after the import clears its curve
            // flag, as every redraw does.
            EXPECT_EQ(Line_Attr[1][line][3], c.piece_points[k] >= 3 ? 2 : 0);
        }
        // Control point i is (3i, 4 (i mod 2)); the second piece starts at control point 3.
        Expect_Near(Pt(1, 2), Model(3, 4));
        Expect_Near(Pt(2, 1), Model(9, 4));
        Expect_Near(Pt(1, 4), Pt(2, 1));
    }
}

TEST_F(DXF_Import_Test, TextBoxIsHalfTheRoundedHeightPerByte) {
    ASSERT_EQ(Import("text.dxf"), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 2);
    // "AB" of height 3.5 (rounded to 4): 4 x 4 DXF units = 4,000 x 4,000 model units.
    EXPECT_EQ(Line_Npts[1][1], 5);
    EXPECT_EQ(Line_Attr[1][1][2], 98);
    EXPECT_EQ(basic::Trim(Line_Name[1][1]), "AB");
    EXPECT_EQ(Line_Name[1][1].size(), 50u);
    Expect_Near(Pt(1, 1), Model(1, 2));
    Expect_Near(Pt(1, 3), Model(5, 6));
    EXPECT_FLOAT_EQ(Line_X[1][1][2] - Line_X[1][1][1], 4000);
    EXPECT_FLOAT_EQ(Line_Y[1][1][1] - Line_Y[1][1][4], 4000);
    Expect_Near(Pt(1, 5), Pt(1, 1));
    // Height 2.5 rounds to 2 (halves to even).
    EXPECT_FLOAT_EQ(Line_X[1][2][2] - Line_X[1][2][1], 2000);
    EXPECT_FLOAT_EQ(Line_Y[1][2][1] - Line_Y[1][2][4], 2000);
}

TEST_F(DXF_Import_Test, TextWidthCountsDoubleByteCharactersTwice) {
    ASSERT_EQ(Import("text_cp932.dxf"), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(basic::Trim(Line_Name[1][1]), "型紙A");
    EXPECT_FLOAT_EQ(Line_X[1][1][2] - Line_X[1][1][1], 5000);   // 2 x 0.5 x 5 bytes
}

TEST_F(DXF_Import_Test, TextRotationTurnsTheBoxAboutTheInsertionPoint) {
    ASSERT_EQ(Import("text_rotated.dxf"), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    Expect_Near(Pt(1, 1), Model(0, 0));
    Expect_Near(Pt(1, 2), Model(0, 4));
    Expect_Near(Pt(1, 3), Model(-4, 4));
    Expect_Near(Pt(1, 4), Model(-4, 0));
}

TEST_F(DXF_Import_Test, MultiLineTextsLoseFontCodeAndLabels) {
    ASSERT_EQ(Import("mtext.dxf"), DXF_Status::Done);
    // The text without the font code is not imported.
    ASSERT_EQ(Line_Count[1], 3);
    EXPECT_EQ(basic::Trim(Line_Name[1][1]), "2枚");
    EXPECT_EQ(basic::Trim(Line_Name[1][2]), "前身頃");
    EXPECT_EQ(basic::Trim(Line_Name[1][3]), "AB");
    for (int line = 1; line <= 3; ++line) EXPECT_EQ(Line_Attr[1][line][2], 98);
    // The box is lowered by the height; its width is taken before the label goes:
    // "QUANTITY: 2" is 11 bytes, 3 x 0.5 x 11 = 16.5.
    Expect_Near(Pt(1, 1), Model(10, 17));
    Expect_Near(Pt(1, 2), Model(26.5, 17));
    Expect_Near(Pt(1, 3), Model(26.5, 20));
    // "PIECE: 前身頃" is 13 bytes wide.
    EXPECT_NEAR(Line_X[1][2][2] - Line_X[1][2][1], 13000, 0.5);
    // Direction (0, 1): turned by a quarter about the insertion point.
    Expect_Near(Pt(3, 1), Model(2, 0));
    Expect_Near(Pt(3, 2), Model(2, 10));
}

TEST_F(DXF_Import_Test, EveryBlockStartsANewPart) {
    ASSERT_EQ(Import("blocks.dxf"), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 5);
    EXPECT_EQ(Line_Group[1][1], Line_Group[1][2]);
    EXPECT_EQ(Line_Group[1][3], Line_Group[1][4]);
    EXPECT_NE(Line_Group[1][1], Line_Group[1][3]);
    // The entities after the last block definition share its group.
    EXPECT_EQ(Line_Group[1][5], Line_Group[1][3]);
    EXPECT_EQ(Line_Group[1][5], Group_Value);
    EXPECT_EQ(Group_Id.size(), 7u);
}

TEST_F(DXF_Import_Test, EntitiesBeforeAnyBlockKeepTheCurrentGroup) {
    Group_Value = 4242;
    ASSERT_EQ(Import_Text({"  0", "LINE", " 10", "0", " 20", "0", " 11", "5", " 21", "0"}), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Group[1][1], 4242);
}

// Writers that put group codes without their leading blanks make the same drawing as those
// that align them; a value line that looks like a code is not mistaken for one.
TEST_F(DXF_Import_Test, GroupCodesReadWithOrWithoutTheirBlanks) {
    Line_Count[1] = 3;
    ASSERT_EQ(Import_Text({"0", "LINE", "10", "0", "20", "0", "11", "5", "21", "0"}), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Headless_Drafting().texts["Text1"], "1");
    EXPECT_EQ(Line_X[1][1][2], 105000.0f);

    ASSERT_EQ(Import_Text({"0", "LINE", "10", "10", "20", "20", "11", "21", "21", "0"}), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_X[1][1][1], 110000.0f);
    EXPECT_EQ(Line_X[1][1][2], 121000.0f);
}

TEST_F(DXF_Import_Test, CrLfAndLfLineEndsReadAlike) {
    const std::string text = dxf_test::Read_Bytes(Generated_Dxf() / "mixed.dxf");
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    ASSERT_EQ(Import("mixed.dxf"), DXF_Status::Done);
    const int lf_count = Line_Count[1];
    std::vector<float> lf_points;
    for (int i = 1; i <= lf_count; ++i)
        for (int k = 1; k <= Line_Npts[1][i]; ++k) lf_points.push_back(Line_X[1][i][k] + Line_Y[1][i][k]);
    ASSERT_GT(lf_count, 8);

    dxf_test::Write_Bytes(dir / "crlf.dxf", crlf);
    ASSERT_EQ(Import_Saved((dir / "crlf.dxf").string()), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], lf_count);
    std::vector<float> crlf_points;
    for (int i = 1; i <= lf_count; ++i)
        for (int k = 1; k <= Line_Npts[1][i]; ++k) crlf_points.push_back(Line_X[1][i][k] + Line_Y[1][i][k]);
    EXPECT_EQ(crlf_points, lf_points);
}

TEST_F(DXF_Import_Test, ImportIsOneUndoStepAndMarksTheDrawingChanged) {
    Name_Drawing("/tmp/before.tca");
    Line_Count[1] = 2;
    Line_Npts[1][1] = Line_Npts[1][2] = 2;
    Line_X[1][2][2] = 5000;
    Modified = 0;
    ASSERT_EQ(Import("line.dxf"), DXF_Status::Done);
    EXPECT_EQ(Modified, -1);
    EXPECT_EQ(Undo_Pos, 121);
    EXPECT_EQ(Undo_Slot_Line_Count(120), 2);
    EXPECT_EQ(Undo_Slot_Line_Count(121), 1);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Cur_File, "/tmp/before.tca");
    EXPECT_EQ(Line_X[1][2][2], 5000);
}

// A drawing narrower than a zoom takes keeps the old view: the canvas is drawn anew all the
// same, so that it never shows the lines the import replaced.
TEST_F(DXF_Import_Test, CanvasIsRedrawnWhenTheFitKeepsTheView) {
    platform::Form form;
    platform::PictureBox canvas(&form);
    canvas.Move(0, 0, 1935, 1575);
    Canvas_Target = &canvas;
    Win_Aspect = 1.5f;
    View_Scale = 0.0006f;
    View_OffX = View_OffY = 20000;
    Line_Count[1] = 1;
    Line_Npts[1][1] = 2;
    Line_X[1][1][2] = 50000;
    canvas.Log_Drawing(true);
    // A line of 3 mm: 3,000 model units, narrower than the 4,500 a zoom takes.
    EXPECT_EQ(Import_Text({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 10", "2", " 20", "4", " 11", "5", " 21", "4",
                           "  0", "ENDSEC", "  0", "EOF"}),
              DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(View_Scale, 0.0006f);
    const auto& log = canvas.Drawing_Log();
    const auto cleared = std::find_if(log.begin(), log.end(),
                                      [](const platform::Draw_Record& r) { return r.kind == platform::Draw_Record::Clear; });
    ASSERT_NE(cleared, log.end()) << "the canvas was not redrawn";
    const float x1 = Canvas_X(Line_X[1][1][1]), x2 = Canvas_X(Line_X[1][1][2]);
    EXPECT_TRUE(std::any_of(cleared, log.end(), [&](const platform::Draw_Record& r) {
        return r.kind == platform::Draw_Record::Line && r.coords.size() >= 4 && std::abs(r.coords[0] - x1) < 1 &&
               std::abs(r.coords[2] - x2) < 1;
    })) << "the imported line is not on the canvas";
    Canvas_Target = nullptr;
}

TEST_F(DXF_Import_Test, UnreadableFileChangesNothing) {
    Line_Count[1] = 2;
    Modified = 0;
    EXPECT_EQ(Import_Saved((dir / "missing.dxf").string()), DXF_Status::Not_Read);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Undo_Pos, 0);
    EXPECT_EQ(Modified, 0);
}

TEST_F(DXF_Import_Test, FileWithoutAnEntityLeavesTheDrawingAndSaysSo) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"no DXF", "これは図面ではありません\n"},
        {"sections without entities", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 2;
        for (int line = 1; line <= 2; ++line) {
            Line_Npts[1][line] = 2;
            Line_X[1][line][1] = Line_Y[1][line][1] = 0;
            Line_X[1][line][2] = line == 1 ? 50000.0f : 0.0f;
            Line_Y[1][line][2] = line == 1 ? 0.0f : 50000.0f;
        }
        Modified = 0;
        const int undo_before = Undo_Pos;
        dxf_test::Write_Bytes(dir / "nothing.dxf", c.bytes);
        platform::Dialog_Script::Answer_File((dir / "nothing.dxf").string());
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        DXF_Import();
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        EXPECT_NE(platform::Dialog_Script::Shown().back().prompt.find("図面はそのままです"), std::string::npos);
        EXPECT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_X[1][1][2], 50000);
        EXPECT_EQ(Undo_Pos, undo_before);
        EXPECT_EQ(Modified, 0);
    }
}

TEST_F(DXF_Import_Test, MalformedFilesKeepWhatWasReadBefore) {
    const std::vector<std::string> line = {"  0", "LINE", " 10", "0", " 20", "0", " 11", "5", " 21", "0"};
    struct Case {
        const char* name;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {"value missing at the end", {"  0", "LINE", " 10"}},
        {"direction not a number", {"  0", "MTEXT", " 40", "2", "  1", "\\fMS Gothic|b0|i0|c128;AB", " 11", "east", " 21", "1"}},
        {"spline cut inside a point", {"  0", "SPLINE", " 10", "1", " 20", "1", " 30", "0", " 10", "4", " 20"}},
        {"polyline cut inside a vertex", {"  0", "POLYLINE", "  0", "VERTEX", " 10", "3", " 20", "3", "  0", "VERTEX", " 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (const auto& l : line) text += l + "\n";
        for (const auto& l : c.tail) text += l + "\n";
        text.pop_back();   // no final line end
        dxf_test::Write_Bytes(dir / "bad.dxf", text);
        EXPECT_EQ(Import_Saved((dir / "bad.dxf").string()), DXF_Status::Cut_Short);
        ASSERT_GE(Line_Count[1], 1);
        EXPECT_EQ(Pt(1, 2), std::make_pair(105000.0f, 50001.0f));
    }
}

// What the import could not take is said: a file cut short at an entity boundary, and one with
// more lines than layer 1 takes (how many were left out).
TEST_F(DXF_Import_Test, ImportSaysWhatItLeftOut) {
    const std::string line = "  0\nLINE\n 10\n0\n 20\n0\n 11\n5\n 21\n0\n";
    std::string full = "  0\nSECTION\n  2\nENTITIES\n";
    for (int n = 0; n < Line_Capacity + 2; ++n) full += line;
    full += "  0\nENDSEC\n  0\nEOF\n";
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> said;
        int lines;
    };
    const Case cases[] = {
        {"cut at an entity boundary", "  0\nSECTION\n  2\nENTITIES\n" + line + line,
         {"このファイルは途中で終わっているか壊れているため、読み込めたところまでを取り込みました。\n"
          "読み込めた線 2 本を取り込みました。"},
         2},
        {"past the layer", full,
         {"このファイルの図形は一層に入る 3000 本を超えています。先頭の 3000 本を読み込み、残りの 2 本は読み込んでいません。"},
         Line_Capacity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / "import.dxf";
        dxf_test::Write_Bytes(file, c.file);
        const std::size_t shown = platform::Dialog_Script::Shown().size();
        platform::Dialog_Script::Answer_File(file.string());
        for (std::size_t k = 0; k < c.said.size(); ++k) platform::Dialog_Script::Answer_Message(platform::vbOK);
        Modified = 0;   // no unsaved work: no question before the import
        DXF_Import();
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        const auto& boxes = platform::Dialog_Script::Shown();
        ASSERT_EQ(boxes.size() - shown, c.said.size() + 1);   // the file dialog, then the boxes
        for (std::size_t k = 0; k < c.said.size(); ++k) {
            EXPECT_EQ(boxes[shown + 1 + k].prompt, file.string() + "\n\n" + c.said[k]);
            EXPECT_EQ(boxes[shown + 1 + k].title, "DXF読込");
        }
        EXPECT_EQ(Line_Count[1], c.lines);
    }
}

// A spline given by fit points alone is the curve through its fit points, and the entity after
// it is still read.
TEST_F(DXF_Import_Test, SplineOfFitPointsIsTheCurveThroughThem) {
    ASSERT_EQ(Import("spline_fit_points.dxf"), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Npts[1][1], 3);
    EXPECT_EQ(Line_Attr[1][1][3], 2);
    Expect_Near(Pt(1, 1), Model(0, 0));
    Expect_Near(Pt(1, 2), Model(5, 5));
    Expect_Near(Pt(1, 3), Model(10, 0));
    EXPECT_EQ(Line_Attr[1][2][3], 0);
    EXPECT_EQ(Pt(2, 2), std::make_pair(110000.0f, 50001.0f));
}

// The files ezdxf writes: 7 fit points 10 apart and 50,000 of them 0.02 apart along x (point i
// at (i step, 20 sin(i step / 20))), each kept in order in curve lines of at most 33 points
// sharing their ends, then the LINE.
TEST_F(DXF_Import_Test, SplineOfManyFitPointsKeepsEveryOne) {
    for (const auto [fit, step] : {std::pair{7, 10.0}, std::pair{50000, 0.02}}) {
        SCOPED_TRACE(fit);
        int left_out = -1, skipped = -1;
        ASSERT_EQ(Import_Saved((Generated_Dxf() / ("spline_fit" + std::to_string(fit) + ".dxf")).string(), &left_out,
                                  &skipped),
                  DXF_Status::Done);
        EXPECT_EQ(left_out, 0);
        EXPECT_EQ(skipped, 0);
        ASSERT_GE(Line_Count[1], 2);
        int k = 0;
        for (int line = 1; line < Line_Count[1]; ++line) {
            EXPECT_EQ(Line_Attr[1][line][3], 2);
            ASSERT_LE(Line_Npts[1][line], Point_Capacity);
            if (line > 1) --k;
            for (int p = 1; p <= Line_Npts[1][line]; ++p, ++k) {
                const auto want = Model(k * step, 20 * std::sin(k * step / 20));
                ASSERT_NEAR(Pt(line, p).first, want.first, 2) << line << " " << p;
                ASSERT_NEAR(Pt(line, p).second, want.second, 2) << line << " " << p;
            }
        }
        EXPECT_EQ(k, fit);
        EXPECT_EQ(Line_Count[1], (fit - 1 + 31) / 32 + 1);
        EXPECT_EQ(Pt(Line_Count[1], 2), std::make_pair(110000.0f, 50001.0f));
    }
}

// A first LINE that cannot be read (ezdxf writes its value), then a good LINE: the good line
// replaces the drawing, the box says one entity was passed over, and the keyboard is back on
// the canvas, where one step back gives the drawing before the import.
TEST_F(DXF_Import_Test, UnreadableEntityIsPassedOverAndSaid) {
    for (const char* value : {"1e308", "3.5e38", "nan", "inf"}) {
        SCOPED_TRACE(value);
        New_Drawing_Reset();
        for (const float y : {0.0f, 10000.0f, 20000.0f}) files_test::Add_Line(1, {{0, y}, {50000, y}});
        Undo_Push();
        Headless_Drafting().focused.clear();
        const auto file = Generated_Dxf() / ("bad_first_" + std::string(value) + ".dxf");
        const std::size_t shown = platform::Dialog_Script::Shown().size();
        platform::Dialog_Script::Answer_File(file.string());
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Modified = 0;   // no unsaved work: no question before the import
        DXF_Import();
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), shown + 2);
        EXPECT_EQ(platform::Dialog_Script::Shown().back().prompt,
                  file.string() + "\n\n読み込めた線 1 本を取り込みました。\n読み込めない図形（数値でない座標、図面の範囲を"
                                  "超える座標、途中で切れた図形）1 個は取り込まずに飛ばしました。");
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Pt(1, 2), std::make_pair(110000.0f, 50001.0f));
        EXPECT_EQ(Headless_Drafting().focused, "pic9");
        Undo_Back();
        ASSERT_EQ(Line_Count[1], 3);
        EXPECT_EQ(Line_Y[1][3][2], 20000.0f);
    }
}

// Names of the header, the tables and the objects are values, not entities: a current layer
// named "TEXT" or "LINE" adds nothing and takes nothing away.
TEST_F(DXF_Import_Test, HeaderValuesThatSpellEntityNamesAreNotEntities) {
    for (const char* file : {"clayer_text.dxf", "clayer_line.dxf"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(Import(file), DXF_Status::Done);
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Line_Attr[1][1][2], 0);
        EXPECT_EQ(Pt(1, 1), std::make_pair(100000.0f, 50001.0f));
        EXPECT_EQ(Pt(1, 2), std::make_pair(110000.0f, 50001.0f));
    }
}

// Texts of a UTF-8 format and the escapes of an older one read as the characters they are;
// the box is as wide as their bytes in the system code page.
TEST_F(DXF_Import_Test, TextsOfEveryFormatReadAsTheirCharacters) {
    for (const char* file : {"text_r2018.dxf", "text_r2000.dxf"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(Import(file), DXF_Status::Done);
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_EQ(basic::Trim(Line_Name[1][1]), "型紙A");
        EXPECT_FLOAT_EQ(Line_X[1][1][2] - Line_X[1][1][1], 5000);   // 2 x 0.5 x 5 bytes
    }
}

// A text height beyond 16 bits is passed over; the text keeps the height before it.
TEST_F(DXF_Import_Test, HeightBeyond16BitsIsPassedOver) {
    EXPECT_EQ(Import_Text({"  0", "TEXT", " 40", "4", " 40", "99999", " 40", "1e400", "  1", "AB"}), DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_FLOAT_EQ(Line_X[1][1][2] - Line_X[1][1][1], 4000);
}

TEST_F(DXF_Import_Test, AtMost3000EntitiesAreHeld) {
    std::string text;
    for (int k = 0; k < 3005; ++k) text += "  0\nLINE\n 10\n0\n 20\n" + std::to_string(k) + "\n 11\n5\n 21\n0\n";
    dxf_test::Write_Bytes(dir / "many.dxf", text);
    EXPECT_EQ(Import_Saved((dir / "many.dxf").string()), DXF_Status::Done);
    EXPECT_EQ(Line_Count[1], 3000);

    // Once the buffer is full a block no longer draws a new group value.
    text += "  0\nBLOCK\n";
    dxf_test::Write_Bytes(dir / "many.dxf", text);
    Group_Value = 4242;
    EXPECT_EQ(Import_Saved((dir / "many.dxf").string()), DXF_Status::Done);
    EXPECT_EQ(Group_Value, 4242.0f);
}

TEST_F(DXF_Import_Test, DialogChoosesTheFileAndCancelChangesNothing) {
    Line_Count[1] = 2;
    platform::Dialog_Script::Cancel_File();
    DXF_Import();
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Undo_Pos, 0);

    platform::Dialog_Script::Answer_File((Generated_Dxf() / "line.dxf").string());
    DXF_Import();
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(DXF_Import_Test, DialogReportsAFileThatCannotBeRead) {
    platform::Dialog_Script::Answer_File((dir / "missing.dxf").string());
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    DXF_Import();
    EXPECT_TRUE(platform::Dialog_Script::Empty());
}

// Randomly damaged copies of a real file: the import must end every time with tables that
// hold no more than their capacities.
TEST_F(DXF_Import_Test, CorruptedCopiesNeverBreakTheTables) {
    const std::string base = dxf_test::Read_Bytes(Generated_Dxf() / "mixed.dxf");
    ASSERT_FALSE(base.empty());
    std::mt19937 random(20261212);
    const char noise[] = {'\n', '\r', ' ', '0', '1', '2', '9', '-', '.', 'E', 'A', '\0', '\x82', '\xff'};
    const std::vector<std::string> words = {"BLOCK", "LINE", "POLYLINE", "VERTEX", "SPLINE", "TEXT", "MTEXT",
                                            " 10", " 20", " 11", " 21", " 40", "  1", " 50", "  0",
                                            "\\fMS", "1e38", "-1e38", "nan", "32768", "1e13", "-1e30",
                                            "1e400", "inf", "-inf", "$ACADVER", "AC1032", "\\U+578B"};
    for (int copy = 0; copy < 1000; ++copy) {
        std::string bytes = base;
        const int damages = 1 + static_cast<int>(random() % 12);
        for (int d = 0; d < damages && !bytes.empty(); ++d) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 6) {
            case 0: bytes[at] = noise[random() % sizeof noise]; break;
            case 1: bytes.erase(at, 1 + random() % 40); break;
            case 2: bytes.insert(at, words[random() % words.size()] + "\n"); break;
            case 3: bytes.resize(at); break;
            case 4: bytes.insert(at, bytes.substr(random() % bytes.size(), 1 + random() % 200)); break;
            default: bytes[at] = static_cast<char>(random() % 256); break;
            }
        }
        dxf_test::Write_Bytes(dir / "fuzz.dxf", bytes);
        const DXF_Status status = Import_Saved((dir / "fuzz.dxf").string());
        ASSERT_NE(status, DXF_Status::Not_Read) << copy;
        ASSERT_GE(Line_Count[1], 0) << copy;
        ASSERT_LE(Line_Count[1], Line_Capacity) << copy;
        for (int i = 1; i <= Line_Count[1]; ++i) {
            ASSERT_GE(Line_Npts[1][i], 2) << copy;
            ASSERT_LE(Line_Npts[1][i], Point_Capacity) << copy;
            for (int k = 1; k <= Line_Npts[1][i]; ++k) {
                ASSERT_TRUE(std::isfinite(Line_X[1][i][k])) << copy;
                ASSERT_TRUE(std::isfinite(Line_Y[1][i][k])) << copy;
            }
        }
    }
}

}  // namespace
