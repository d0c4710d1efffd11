/*
 * Tests the commands that read and write system files, the foreign system, the save guard and the
 * rows-per-coupon choice. A system file holds one byte per game per row with no header, so its
 * length must be a whole multiple of the game count, and each byte must be 0, 1 or 2. Append adds
 * a file's rows after the current ones, and Open replaces them. A refused file leaves the system
 * and the stored file name as they were. Each test works in its own TempDir, and a Workspace built
 * with that directory takes its work file names from it.
 */
#include "core/workspace/system_commands.h"

#include <gtest/gtest.h>

#include "core/files/coupon_settings.h"
#include "core/workspace/workspace.h"
#include "tests/system_support.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using test::NumberedRows;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;

TEST(SystemFile, SaveAndAppendKeepRowsAndOrder) {
  TempDir dir;
  Workspace ws;
  ws.gameCount = 13;
  // 1000 rows of 13 games each.
  ws.system = NumberedRows(1000, 13);
  ASSERT_TRUE(SaveSystemAs(ws, dir.File("sys.prd")));
  // 1000 rows of 13 one-byte games give 13000 bytes.
  EXPECT_EQ(ReadAll(dir.File("sys.prd")).size(), 13000u);

  Workspace reader;
  reader.gameCount = 13;
  // Cleared after the game count is set, so that the empty system takes the 13-game rows it then
  // appends.
  reader.ClearSystem();
  ASSERT_TRUE(AppendSystemFile(reader, dir.File("sys.prd")));
  EXPECT_EQ(reader.system, ws.system);
  ASSERT_TRUE(AppendSystemFile(reader, dir.File("sys.prd")));
  // A second append of the same file adds its 1000 rows again, giving 2000 rows.
  EXPECT_EQ(reader.system.Size(), 2000u);  // appended again, not merged
  // Row 1000 is the first row of the second copy, so it equals row 0.
  EXPECT_TRUE(std::ranges::equal(reader.system.Row(1000), ws.system.Row(0)));

  // Opening replaces the rows instead of adding to them, and the file becomes the system file
  // name.
  ASSERT_TRUE(OpenSystemFile(reader, dir.File("sys.prd")));
  EXPECT_EQ(reader.system.Size(), 1000u);
  EXPECT_EQ(reader.files.system, dir.File("sys.prd"));
}

TEST(SystemFile, LengthMustFitTheGameCount) {
  TempDir dir;
  WriteAll(dir.File("s.prd"), std::vector<std::uint8_t>(132, 1));
  Workspace ws;
  ASSERT_TRUE(AppendSystemFile(ws, dir.File("s.prd")));
  // In a default workspace of 11 games, 132 bytes read as 132 / 11 = 12 rows.
  EXPECT_EQ(ws.system.Size(), 12u);

  Workspace thirteen;
  thirteen.gameCount = 13;
  thirteen.ClearSystem();
  // 132 bytes are not a multiple of 13 (10 rows take 130), so the file is refused as a whole.
  const Status s = AppendSystemFile(thirteen, dir.File("s.prd"));
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
  EXPECT_EQ(s.message().caption, "Problem");
  EXPECT_EQ(s.message().icon, MessageIcon::Error);
  EXPECT_TRUE(thirteen.system.Empty());
  EXPECT_NE(thirteen.files.system, dir.File("s.prd"));  // a refused file is never saved over

  WriteAll(dir.File("leer.prd"), {});
  // An empty file fits any game count: it is accepted with no rows and becomes the file name.
  ASSERT_TRUE(AppendSystemFile(thirteen, dir.File("leer.prd")));
  EXPECT_TRUE(thirteen.system.Empty());
  EXPECT_EQ(thirteen.files.system, dir.File("leer.prd"));
}

TEST(SystemFile, RowsOfAnotherGameCountAreNotMixed) {
  TempDir dir;
  WriteAll(dir.File("s.prd"), std::vector<std::uint8_t>(132, 1));
  Workspace ws;  // 11 games, an 11-game system
  ASSERT_TRUE(AppendSystemFile(ws, dir.File("s.prd")));
  ws.gameCount = 12;  // the editor changed the count; the rows keep their length
  // The stored rows are 11 long while the count says 12, so appending is refused and the 12 rows
  // stay.
  const Status s = AppendSystemFile(ws, dir.File("s.prd"));
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
  EXPECT_EQ(ws.system.Size(), 12u);
  EXPECT_EQ(ws.system.RowLength(), 11);
}

// A refused file never becomes the system file name, and an empty system is not written over a
// stored one without the user's word: together they kept "Alles speichern" from wiping a system.
TEST(SystemFile, SavingNeverSilentlyEmptiesAStoredSystem) {
  TempDir dir;
  // 110 bytes make 10 rows of 11 games; the 12 bytes of the next file make no whole row.
  WriteAll(dir.File("gross.prd"), std::vector<std::uint8_t>(110, 1));
  WriteAll(dir.File("falsch.prd"), std::vector<std::uint8_t>(12, 1));
  Workspace ws(dir.Dir());
  ws.files.system = dir.File("gross.prd");
  EXPECT_FALSE(AppendSystemFile(ws, dir.File("falsch.prd")));
  EXPECT_EQ(ws.files.system, dir.File("gross.prd"));
  // The system is empty while the named file holds rows, so saving would empty it and the user has
  // to be asked.
  EXPECT_TRUE(SavingWouldEmptyFile(ws));
  const Message question = AskEmptySystemSave(ws);
  EXPECT_EQ(question.caption, "Frage");
  EXPECT_NE(question.text.find("gross.prd"), std::string::npos);

  ASSERT_TRUE(AppendSystemFile(ws, dir.File("gross.prd")));
  EXPECT_FALSE(SavingWouldEmptyFile(ws));  // rows to write
  ws.ClearSystem();
  ws.files.system = dir.File("neu.prd");
  EXPECT_FALSE(SavingWouldEmptyFile(ws));  // no file yet
  WriteAll(dir.File("neu.prd"), {});
  // Neither a missing file nor an empty one has rows to lose.
  EXPECT_FALSE(SavingWouldEmptyFile(ws));  // an empty file loses nothing
}

TEST(SystemFile, RowsPerCouponAreChosenAndStored) {
  TempDir dir;
  Workspace ws(dir.Dir());
  ASSERT_TRUE(CreateDefaultCouponSettings(ws.files.couponSettings));
  // With true, the choice is applied and also written to the coupon settings file.
  const Outcome chosen = ChooseRowsPerCoupon(ws, 8, true);
  EXPECT_TRUE(chosen);
  EXPECT_TRUE(Concerns(chosen.touched, Touched::Coupons));
  EXPECT_EQ(ws.rowsPerCoupon, 8);
  int stored = 0;
  ASSERT_TRUE(ReadStoredRowsPerCoupon(ws.files.couponSettings, stored));
  EXPECT_EQ(stored, 8);

  // 7 is refused: nothing is touched and the chosen 8 stays.
  EXPECT_EQ(ChooseRowsPerCoupon(ws, 7, true).touched, Touched::None);
  EXPECT_EQ(ws.rowsPerCoupon, 8);
  EXPECT_TRUE(ChooseRowsPerCoupon(ws, 6, false));  // the start-up applies without writing
  ASSERT_TRUE(ReadStoredRowsPerCoupon(ws.files.couponSettings, stored));
  EXPECT_EQ(stored, 8);
  // The folder does not exist, so the write fails, yet the value 10 is still applied.
  Workspace noFile(dir.File("fehlt/"));
  EXPECT_FALSE(ChooseRowsPerCoupon(noFile, 10, true));  // the failure is told
  EXPECT_EQ(noFile.rowsPerCoupon, 10);
}

TEST(SystemFile, SignsOtherThanZeroOneTwoAreDamage) {
  TempDir dir;
  std::vector<std::uint8_t> bytes(22, 0);
  // 22 bytes are two rows of 11; byte 13 is 11 + 2, the third game of the second row.
  bytes[13] = 3;
  WriteAll(dir.File("s.prd"), bytes);
  Workspace ws;
  const Status s = AppendSystemFile(ws, dir.File("s.prd"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("s.prd"), std::string::npos);
  EXPECT_NE(s.message().text.find("Byte 13 (Reihe 2, Spiel 3)"), std::string::npos)
      << s.message().text;
  EXPECT_TRUE(ws.system.Empty());
}

TEST(SystemFile, ForeignSystemIsDroppedOnFailure) {
  TempDir dir;
  WriteAll(dir.File("f.prd"), std::vector<std::uint8_t>(22, 2));
  // 22 bytes are two rows of 11; 23 bytes leave one byte over.
  WriteAll(dir.File("bad.prd"), std::vector<std::uint8_t>(23, 2));
  Workspace ws;
  ASSERT_TRUE(LoadForeignSystem(ws, dir.File("f.prd")));
  EXPECT_EQ(ws.foreign.Size(), 2u);
  EXPECT_EQ(ws.foreignFileName, dir.File("f.prd"));
  // A failed load also drops the foreign system that was loaded before, together with its name.
  EXPECT_FALSE(LoadForeignSystem(ws, dir.File("bad.prd")));
  EXPECT_TRUE(ws.foreign.Empty());
  EXPECT_TRUE(ws.foreignFileName.empty());
  EXPECT_TRUE(ws.system.Empty());  // the current system is another list
}

TEST(SystemFile, AFileThatCannotBeWrittenIsReported) {
  TempDir dir;
  Workspace ws;
  ws.system = NumberedRows(3, 11);
  // The folder does not exist, and the message names the path that failed.
  const Status s = SaveSystemAs(ws, dir.File("fehlt/s.prd"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("fehlt/s.prd"), std::string::npos);
}

}  // namespace
}  // namespace sorvanta
