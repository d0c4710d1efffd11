#include "core/files/file_access.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace sorvanta {
namespace {

using test::FileNamesIn;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;

TEST(FileAccess, ReadingFindsANameThatDiffersInCaseOnly) {
  TempDir dir;
  WriteAll(dir.File("AKTUELLEWOCHE.TTD"), {1, 2, 3});
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(dir.File("aktuellewoche.ttd"), bytes));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(ResolveFileName(dir.File("AktuelleWoche.Ttd")), dir.File("AKTUELLEWOCHE.TTD"));
  EXPECT_EQ(ResolveFileName(dir.File("other.ttd")), dir.File("other.ttd"));
  EXPECT_TRUE(FileExists(dir.File("aktuelleWOCHE.ttd")));
  EXPECT_EQ(FileSize(dir.File("aktuellewoche.TTD")), 3);

  ASSERT_TRUE(ReadFileBytes(dir.File("aktuellewoche.ttd"), bytes, 2));
  EXPECT_EQ(bytes.size(), 2u);
  const Status missing = ReadFileBytes(dir.File("fehlt.ttd"), bytes);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.message().text.find("fehlt.ttd"), std::string::npos);
  EXPECT_FALSE(ReadFileBytes(dir.Path().string(), bytes));  // a folder is no file
}

TEST(FileAccess, WritingReplacesACaseVariantOrCreatesTheGivenName) {
  TempDir dir;
  WriteAll(dir.File("aktuelleWoche.bld"), {9, 9, 9, 9});
  ASSERT_TRUE(WriteFileAtomically(dir.File("AKTUELLEWOCHE.BLD"), std::vector<std::uint8_t>{1}));
  EXPECT_EQ(FileNamesIn(dir.Path()), (std::vector<std::string>{"aktuelleWoche.bld"}));
  EXPECT_EQ(ReadAll(dir.File("aktuelleWoche.bld")), (std::vector<std::uint8_t>{1}));

  ASSERT_TRUE(WriteFileAtomically(dir.File("Neu.TTD"), std::vector<std::uint8_t>{}));
  EXPECT_EQ(FileNamesIn(dir.Path()), (std::vector<std::string>{"Neu.TTD", "aktuelleWoche.bld"}));
}

TEST(FileAccess, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
  TempDir dir;
  WriteAll(dir.File("keep.prd"), {1, 2});
  std::filesystem::create_directory(dir.File("ordner.prd"));
  EXPECT_FALSE(WriteFileAtomically(dir.File("ordner.prd"), std::vector<std::uint8_t>{1}));
  EXPECT_EQ(FileNamesIn(dir.Path()), (std::vector<std::string>{"keep.prd", "ordner.prd"}));
  EXPECT_EQ(ReadAll(dir.File("keep.prd")), (std::vector<std::uint8_t>{1, 2}));
}

}  // namespace
}  // namespace sorvanta
