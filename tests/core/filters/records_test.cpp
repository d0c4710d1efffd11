#include "core/filters/records.h"

#include <gtest/gtest.h>

#include <bit>

#include "core/files/byte_io.h"
#include "core/files/record_codec.h"
#include "core/filters/group_lists.h"

namespace sorvanta {
namespace {

std::vector<std::uint8_t> Encode(const TPercentRecord& r) {
  ByteWriter out;
  WritePercentRecord(out, r);
  return out.Take();
}

double DoubleAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= std::uint64_t{bytes[offset + i]} << (8 * i);
  return std::bit_cast<double>(v);
}

TEST(FilterRecords, DefaultsOfANewMainWindow) {
  const FilterSettings f;
  EXPECT_EQ(f.odds.lower, 1.0);
  EXPECT_EQ(f.odds.upper, 1000000.0);
  EXPECT_FALSE(f.odds.IsActive());
  for (double v : f.odds.values) EXPECT_EQ(v, 1.0);
  for (const auto& p : f.percent) {
    EXPECT_EQ(p.lower, 0.0);
    EXPECT_EQ(p.upper, 0.0);
    EXPECT_FALSE(p.IsActive());
    EXPECT_FALSE(p.IsOrLinked());
  }
  EXPECT_EQ(f.groups.size(), 1u);
  EXPECT_EQ(f.sequenceGroups.size(), 1u);
  EXPECT_EQ(f.globalPercentMinimum, 0);
  EXPECT_EQ(f.signChange, (TSignChangeSettings{0, 10, 0, 10, 0}));
  EXPECT_EQ(f.seqRepeat, TSeqRepeatSettings{});
  EXPECT_TRUE(f.ratioConditions.empty());
  const TTippfiltertyp& g = f.groups.front();
  EXPECT_EQ(g.maxHitPercent, 5);
  EXPECT_EQ(g.blocksOn, 1);
  EXPECT_EQ(g.percentBounds[4].upper.ToDouble(), 100.0);
}

TEST(FilterRecords, PercentRecordLayout) {
  TPercentRecord r;
  r.Value(14, 2) = 12.5;
  r.Value(1, 0) = 3.0;
  r.lower = -1.0;
  r.upper = 77.0;
  r.active = 1;
  r.orLink = 1;
  r.padding = {0xAB, 0xCD};
  const auto bytes = Encode(r);
  ASSERT_EQ(bytes.size(), 356u);
  EXPECT_EQ(DoubleAt(bytes, 24 * 13 + 16), 12.5);  // tip 2 of game 14 at offset 328
  EXPECT_EQ(DoubleAt(bytes, 0), 3.0);
  EXPECT_EQ(DoubleAt(bytes, 336), -1.0);
  EXPECT_EQ(DoubleAt(bytes, 344), 77.0);
  EXPECT_EQ(bytes[352], 1);
  EXPECT_EQ(bytes[353], 1);
  EXPECT_EQ(bytes[354], 0xAB);
  EXPECT_EQ(bytes[355], 0xCD);
  ByteReader in(bytes);
  EXPECT_EQ(ReadPercentRecord(in), r);
}

TEST(FilterRecords, ResetPercentRecordKeepsPadding) {
  TPercentRecord r;
  r.values.fill(9.0);
  r.active = 1;
  r.orLink = 1;
  r.padding = {1, 2};
  ResetPercentRecord(r);
  for (double v : r.values) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(r.lower, 0.0);
  EXPECT_EQ(r.upper, 100.0);
  EXPECT_EQ(r.active, 0);
  EXPECT_EQ(r.orLink, 0);
  EXPECT_EQ(r.padding, (std::array<std::uint8_t, 2>{1, 2}));
}

TEST(FilterRecords, BlockAndSequenceRecordLayout) {
  TBlockRecord block;
  block.SetMark(14, 2, true);
  block.SetMark(1, 1, true);
  block.minHits = 2;
  block.maxHits = 3;
  block.orLink = 1;
  block.maxRun = 4;
  block.minRun = 5;
  block.active = 1;
  ByteWriter out;
  WriteBlockRecord(out, block);
  const auto b = out.Take();
  ASSERT_EQ(b.size(), 48u);
  EXPECT_EQ(b[3 * 13 + 2], 1);
  EXPECT_EQ(b[1], 1);
  EXPECT_EQ((std::vector<std::uint8_t>(b.begin() + 42, b.end())),
            (std::vector<std::uint8_t>{2, 3, 1, 4, 5, 1}));

  TSequenceRecord seq;
  seq.symbols = {1, kWildcard, 1};
  seq.active = 1;
  seq.orLink = 1;
  seq.length = 3;
  seq.minOccurrences = 1;
  seq.maxOccurrences = 2;
  ByteWriter seqOut;
  WriteSequenceRecord(seqOut, seq);
  EXPECT_EQ(seqOut.Data(), (std::vector<std::uint8_t>{1, 9, 1, 0, 0, 0, 0, 0, 0, 1, 1, 3, 1, 2}));
}

TEST(GroupLists, ResetLeavesOneEmptyGroupKeepingItsOtherFields) {
  FilterSettings f;
  f.groups.resize(3);
  for (int i = 0; i < 3; ++i) {
    f.groups[static_cast<std::size_t>(i)].blocks.resize(2);
    f.groups[static_cast<std::size_t>(i)].minHitPercent = i + 1;
    f.groups[static_cast<std::size_t>(i)].orLink = 1;
    f.groups[static_cast<std::size_t>(i)].percentBounds[0].upper = Real48::FromDouble(50.0);
  }
  f.currentGroup = 0;
  ResetFilterGroups(f);
  ASSERT_EQ(f.groups.size(), 1u);
  const TTippfiltertyp& left = f.groups.front();
  EXPECT_EQ(left.minHitPercent, 3);  // the former third group
  EXPECT_EQ(left.orLink, 1);
  EXPECT_TRUE(left.blocks.empty());
  EXPECT_EQ(left.percentBounds[0].upper.ToDouble(), 100.0);
  EXPECT_EQ(left.minHitBlocks, 0);
  EXPECT_EQ(left.maxHitBlocks, 0);
}

TEST(GroupLists, RebuildClampsHitBoundsToTheUnlinkedActiveBlocks) {
  TTippfiltertyp group;
  group.blocks.resize(3);
  for (auto& b : group.blocks) b.active = 1;
  group.blocks[0].orLink = 1;  // an or-chain counts once
  group.minHitBlocks = 3;
  group.maxHitBlocks = 3;
  EXPECT_EQ(RebuildBlockList(group), 2);
  EXPECT_EQ(group.minHitBlocks, 2);
  EXPECT_EQ(group.maxHitBlocks, 2);
  group.blocks[1].active = 0;
  group.blocks[2].active = 0;
  group.minHitBlocks = -4;
  EXPECT_EQ(RebuildBlockList(group), 0);
  EXPECT_EQ(group.minHitBlocks, 0);
  EXPECT_EQ(group.maxHitBlocks, 0);
}

TEST(GroupLists, TheCurrentGroupIsAlwaysOneOfTheList) {
  FilterSettings f;
  f.groups.resize(2);
  f.currentGroup = 5;
  EXPECT_EQ(&CurrentGroup(f), &f.groups[1]);
  EXPECT_EQ(f.currentGroup, 1u);
  f.groups.clear();
  CurrentGroup(f).minHitPercent = 3;
  ASSERT_EQ(f.groups.size(), 1u);
  EXPECT_EQ(f.groups[0].minHitPercent, 3);
  const FilterSettings& constant = f;
  f.currentSequenceGroup = 9;
  EXPECT_EQ(&CurrentSequenceGroup(constant), &f.sequenceGroups[0]);
}

}  // namespace
}  // namespace sorvanta
