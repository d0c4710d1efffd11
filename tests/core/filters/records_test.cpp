/*
 * Tests the stored byte layouts of the percent, block and sequence filter records, the defaults of
 * a new FilterSettings, and the helpers that keep its group lists usable. Each layout test fills a
 * buffer at fixed offsets, reads it with the record reader, then builds the same record in memory
 * and requires the writer to reproduce the buffer byte for byte. Every layout test runs once per
 * entry of kFlagCases. The group-list tests check resetting, hit-bound clamping and current-group
 * lookup, including on out-of-range indices and an empty list.
 */
#include "core/filters/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

#include "core/files/byte_io.h"
#include "core/files/record_codec.h"
#include "core/filters/group_lists.h"

namespace sorvanta {
namespace {

// Serializes one percent record through a fresh ByteWriter and hands back its bytes, so tests can
// inspect the raw encoding at chosen offsets.
std::vector<std::uint8_t> Encode(const TPercentRecord& r) {
  ByteWriter out;
  WritePercentRecord(out, r);
  return out.Take();
}

// Assembles the eight bytes at offset little-endian, so byte offset+i lands in bits 8*i..8*i+7,
// then reinterprets the bit pattern as a double; offset+7 must lie inside bytes.
double DoubleAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= std::uint64_t{bytes[offset + i]} << (8 * i);
  return std::bit_cast<double>(v);
}

// A default-constructed FilterSettings must already be usable: odds inactive with every factor
// 1.0, percent filters zero, inactive and unlinked, and exactly one filter group and one sequence
// group.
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
  // 356 bytes = 14 games * 3 tips * 8 bytes (336) + lower and upper doubles (16) + active, or-link
  // and two padding bytes (4).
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
  // Reading the encoded bytes back must give an equal record, padding included.
  EXPECT_EQ(ReadPercentRecord(in), r);
}

// The stored layouts, written byte by byte from the offsets: every field holds a value no
// neighbour holds, so a field read or written at a wrong offset cannot pass, even where the
// reader and the writer agree with each other. The two flag bytes of each record take both
// orders, so that a swap of them shows.
struct FlagCase {
  std::uint8_t first;
  std::uint8_t second;
};
// Neither 0,0 nor 1,1 appears, because equal flag bytes would hide a reader or writer that swaps
// them.
constexpr FlagCase kFlagCases[] = {{1, 0}, {0, 1}};

// Inverse of DoubleAt: writes the bit pattern of v low byte first into offset..offset+7.
void PutDouble(std::vector<std::uint8_t>& bytes, std::size_t offset, double v) {
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

TEST(FilterRecords, PercentRecordFieldsAtTheirOffsets) {
  for (const FlagCase& flags : kFlagCases) {
    SCOPED_TRACE(testing::Message()
                 << "active " << int{flags.first} << " or-link " << int{flags.second});
    std::vector<std::uint8_t> bytes(356, 0);
    // Tip t of game g holds g + t/4 at offset 24*(g-1) + 8*t.
    for (int g = 1; g <= 14; ++g) {
      // Values step by 0.25 within a game and by whole numbers between games, e.g. game 3 tip 2
      // holds 3.5, so all 42 differ and any shifted read shows.
      for (int t = 0; t < 3; ++t) PutDouble(bytes, 24 * (g - 1) + 8 * t, g + t / 4.0);
    }
    const std::uint8_t tail[] = {0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0x29,
                                 0xC0,  // lower bound -12.5
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0xD0,
                                 0x55,
                                 0x40,          // upper bound 87.25
                                 flags.first,   // active
                                 flags.second,  // or-link
                                 0xAB,
                                 0xCD};  // padding
    // The 20 tail bytes fill offsets 336..355: lower bound at 336, upper at 344, active at 352,
    // or-link at 353, padding at 354 and 355.
    std::copy(std::begin(tail), std::end(tail), bytes.begin() + 336);

    ByteReader in(bytes);
    const TPercentRecord read = ReadPercentRecord(in);
    // The reader must have consumed the whole 356-byte buffer, neither stopping short nor needing
    // more.
    EXPECT_TRUE(in.AtEnd());
    for (int g = 1; g <= 14; ++g) {
      for (TipSign t = 0; t < 3; ++t) EXPECT_EQ(read.Value(g, t), g + t / 4.0) << g << "/" << +t;
    }
    EXPECT_EQ(read.lower, -12.5);
    EXPECT_EQ(read.upper, 87.25);
    EXPECT_EQ(read.active, flags.first);
    EXPECT_EQ(read.orLink, flags.second);
    EXPECT_EQ(read.padding, (std::array<std::uint8_t, 2>{0xAB, 0xCD}));

    TPercentRecord made;
    for (int g = 1; g <= 14; ++g) {
      for (TipSign t = 0; t < 3; ++t) made.Value(g, t) = g + t / 4.0;
    }
    made.lower = -12.5;
    made.upper = 87.25;
    made.active = flags.first;
    made.orLink = flags.second;
    made.padding = {0xAB, 0xCD};
    // The writer is checked against the same hand-placed bytes, so reader and writer are each held
    // to the fixed layout rather than only to each other.
    EXPECT_EQ(Encode(made), bytes);
  }
}

// A block record is 48 bytes: 42 mark bytes, one per game and tip at 3*(g-1)+t, then minHits,
// maxHits, or-link, maxRun, minRun and active at 42..47; maxRun comes before minRun.
TEST(FilterRecords, BlockRecordFieldsAtTheirOffsets) {
  // Marks: tip 1 of game 1, tip 0 of game 2, tip 2 of game 3, tip 1 of game 13, tip 0 of game 14.
  const std::pair<int, TipSign> marked[] = {{1, 1}, {2, 0}, {3, 2}, {13, 1}, {14, 0}};
  for (const FlagCase& flags : kFlagCases) {
    SCOPED_TRACE(testing::Message()
                 << "or-link " << int{flags.first} << " active " << int{flags.second});
    std::vector<std::uint8_t> bytes(48, 0);
    // For example game 13 tip 1 sets byte 3*12+1 = 37, and game 14 tip 0 sets byte 39.
    for (auto [g, t] : marked) bytes[3 * (g - 1) + t] = 1;
    bytes[42] = 2;             // minimum hits
    bytes[43] = 9;             // maximum hits
    bytes[44] = flags.first;   // or-link
    bytes[45] = 4;             // maximum run
    bytes[46] = 3;             // minimum run
    bytes[47] = flags.second;  // active

    ByteReader in(bytes);
    const TBlockRecord read = ReadBlockRecord(in);
    EXPECT_TRUE(in.AtEnd());
    for (int g = 1; g <= 14; ++g) {
      for (TipSign t = 0; t < 3; ++t) {
        const bool expected =
            std::find(std::begin(marked), std::end(marked), std::pair{g, t}) != std::end(marked);
        EXPECT_EQ(read.Marked(g, t), expected) << "game " << g << " tip " << +t;
      }
    }
    EXPECT_EQ(read.minHits, 2);
    EXPECT_EQ(read.maxHits, 9);
    EXPECT_EQ(read.orLink, flags.first);
    EXPECT_EQ(read.maxRun, 4);
    EXPECT_EQ(read.minRun, 3);
    EXPECT_EQ(read.active, flags.second);

    TBlockRecord made;
    for (auto [g, t] : marked) made.SetMark(g, t, true);
    made.minHits = 2;
    made.maxHits = 9;
    made.orLink = flags.first;
    made.maxRun = 4;
    made.minRun = 3;
    made.active = flags.second;
    ByteWriter out;
    WriteBlockRecord(out, made);
    EXPECT_EQ(out.Data(), bytes);
  }
}

// A sequence record is 14 bytes: nine symbol bytes, then active at 9 and or-link at 10 (the
// reverse of the block record's flag order), length, minimum and maximum occurrences; a wildcard
// symbol is stored as 9.
TEST(FilterRecords, SequenceRecordFieldsAtTheirOffsets) {
  // Pattern "1*02**1" (length 7); the two symbols after it are stored too, though unused.
  const std::array<std::uint8_t, 9> symbols = {1, 9, 0, 2, 9, 9, 1, 0, 2};
  for (const FlagCase& flags : kFlagCases) {
    SCOPED_TRACE(testing::Message()
                 << "active " << int{flags.first} << " or-link " << int{flags.second});
    std::vector<std::uint8_t> bytes(symbols.begin(), symbols.end());
    bytes.push_back(flags.first);   // 9: active
    bytes.push_back(flags.second);  // 10: or-link
    bytes.push_back(7);             // 11: length
    bytes.push_back(3);             // 12: minimum occurrences
    bytes.push_back(5);             // 13: maximum occurrences
    ASSERT_EQ(bytes.size(), 14u);

    ByteReader in(bytes);
    const TSequenceRecord read = ReadSequenceRecord(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(read.symbols, symbols);
    EXPECT_EQ(read.active, flags.first);
    EXPECT_EQ(read.orLink, flags.second);
    EXPECT_EQ(read.length, 7);
    EXPECT_EQ(read.minOccurrences, 3);
    EXPECT_EQ(read.maxOccurrences, 5);

    TSequenceRecord made;
    made.symbols = symbols;
    made.active = flags.first;
    made.orLink = flags.second;
    made.length = 7;
    made.minOccurrences = 3;
    made.maxOccurrences = 5;
    ByteWriter out;
    WriteSequenceRecord(out, made);
    EXPECT_EQ(out.Data(), bytes);
  }
}

// Resetting zeroes every value and the lower bound, sets the upper bound to 100 and clears both
// flags, but must leave the padding bytes as they were.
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
  // Byte 41 is game 14 tip 2, the last mark byte, and byte 1 is game 1 tip 1.
  EXPECT_EQ(b[3 * 13 + 2], 1);
  EXPECT_EQ(b[1], 1);
  // Bytes 42..47 in stored order: minHits 2, maxHits 3, or-link 1, maxRun 4, minRun 5, active 1.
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
  // Brace-assigning three symbols zero-fills the remaining six, so bytes 3..8 are written as 0
  // even though only the first three are within the length.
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
  // Reset keeps only the former third group, as its minHitPercent of 3 shows, even though
  // currentGroup pointed at the first.
  ResetFilterGroups(f);
  ASSERT_EQ(f.groups.size(), 1u);
  const TTippfiltertyp& left = f.groups.front();
  EXPECT_EQ(left.minHitPercent, 3);  // the former third group
  EXPECT_EQ(left.orLink, 1);
  EXPECT_TRUE(left.blocks.empty());
  // The or-link survives the reset, while blocks, the first percent bound (back to 100) and both
  // hit-block bounds are reset.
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
  // Three active blocks with the first or-linked to the second count as one chain plus the third,
  // 2 in all, and both hit bounds are lowered from 3 to 2.
  EXPECT_EQ(RebuildBlockList(group), 2);
  EXPECT_EQ(group.minHitBlocks, 2);
  EXPECT_EQ(group.maxHitBlocks, 2);
  group.blocks[1].active = 0;
  group.blocks[2].active = 0;
  group.minHitBlocks = -4;
  // With only the linked first block active the count is 0, and a negative minimum of -4 is raised
  // to 0.
  EXPECT_EQ(RebuildBlockList(group), 0);
  EXPECT_EQ(group.minHitBlocks, 0);
  EXPECT_EQ(group.maxHitBlocks, 0);
}

TEST(GroupLists, TheCurrentGroupIsAlwaysOneOfTheList) {
  FilterSettings f;
  f.groups.resize(2);
  f.currentGroup = 5;
  // An index past the end is pulled back to the last group, 1 of 2, and stored back into
  // currentGroup.
  EXPECT_EQ(&CurrentGroup(f), &f.groups[1]);
  EXPECT_EQ(f.currentGroup, 1u);
  f.groups.clear();
  // On an empty list CurrentGroup appends a group and returns it, so the write lands in the new
  // single group.
  CurrentGroup(f).minHitPercent = 3;
  ASSERT_EQ(f.groups.size(), 1u);
  EXPECT_EQ(f.groups[0].minHitPercent, 3);
  const FilterSettings& constant = f;
  f.currentSequenceGroup = 9;
  // The const overload also maps an out-of-range sequence index, here 9, onto the one existing
  // sequence group.
  EXPECT_EQ(&CurrentSequenceGroup(constant), &f.sequenceGroups[0]);
}

}  // namespace
}  // namespace sorvanta
