/*
 * Checks the byte layouts of the plan-set files. It covers how the five sibling file names are
 * derived from a plan path, the filter-group, sequence-group, odds/percent and sign-change files,
 * and the tip plan file. Byte buffers built by hand fix each field at its offset, so a reader and
 * a writer that agree but use a wrong offset still fail. Round trips of random settings check that
 * serializing parsed data gives back the same bytes. Damaged inputs must fail, name the file and a
 * message fragment, and leave the caller's output unchanged.
 */
#include "core/files/plan_set_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "core/files/byte_io.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/workspace.h"
#include "tests/core/files/random_settings.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends v as four bytes, least significant first. The cast to unsigned makes the shift well
// defined for negatives, so -5 becomes FB FF FF FF.
void Put32(Bytes& b, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// The cases show the rule. The plan always gets ".TTD". The filter-group name keeps the first and
// last extension characters around a 'b' ("TTD" gives "TbD", "abc" gives "abc"). The odds name is
// "bl" plus the last character ("blD", "bld", "blc"). ".seq" and ".tzw" are fixed in lower case.
// The path before the last dot is kept, even when it contains dots.
TEST(PlanSetNames, DerivedByPosition) {
  struct Case {
    std::string base;
    PlanSetNames names;
  };
  const Case cases[] = {
      {"woche.TTD", {"woche.TTD", "woche.TbD", "woche.blD", "woche.seq", "woche.tzw"}},
      {"woche.ttd", {"woche.TTD", "woche.tbd", "woche.bld", "woche.seq", "woche.tzw"}},
      {"/data/AKTUELLEWOCHE.TTD",
       {"/data/AKTUELLEWOCHE.TTD", "/data/AKTUELLEWOCHE.TbD", "/data/AKTUELLEWOCHE.blD",
        "/data/AKTUELLEWOCHE.seq", "/data/AKTUELLEWOCHE.tzw"}},
      {"a.b/x.abc", {"a.b/x.TTD", "a.b/x.abc", "a.b/x.blc", "a.b/x.seq", "a.b/x.tzw"}},
  };
  for (const auto& c : cases) {
    const auto names = DerivePlanSetNames(c.base);
    ASSERT_TRUE(names) << c.base;
    EXPECT_EQ(names->plan, c.names.plan);
    EXPECT_EQ(names->filterGroups, c.names.filterGroups);
    EXPECT_EQ(names->oddsPercent, c.names.oddsPercent);
    EXPECT_EQ(names->sequences, c.names.sequences);
    EXPECT_EQ(names->signChange, c.names.signChange);
  }
  // Rejected inputs have no extension, an extension of two or four characters, a dot only in a
  // directory part, nothing at all, or a slash after the last dot.
  for (const std::string bad : {"woche", "woche.TT", "dir.TTD/woche", "", "w.T/D", "wo.chen"}) {
    EXPECT_FALSE(DerivePlanSetNames(bad)) << bad;
  }
  // The extension is appended only when it is missing, so the call is idempotent.
  EXPECT_EQ(WithPlanExtension("woche"), "woche.TTD");
  EXPECT_EQ(WithPlanExtension("woche.TTD"), "woche.TTD");
}

// A filter group file written byte by byte from the layout: group 1 with one block, group 2
// without blocks.
TEST(FilterGroupFile, HandWrittenFileReadsAsIntended) {
  // One group section is a 32-bit block count, 48 bytes per block, ten 6-byte reals (60 bytes),
  // four 32-bit integers (16 bytes) and two flag bytes: 82 bytes plus 48 per block.
  Bytes b;
  Put32(b, 1);
  // The first 42 block bytes are the marks, three per game for 14 games, at index (game - 1) * 3 +
  // tip. Game 3 tip 2 is index 8. Bytes 42 to 47 hold the fields named below.
  Bytes block(48, 0);
  block[0 * 3 + 1] = 1;  // game 1, tip 1
  block[2 * 3 + 2] = 1;  // game 3, tip 2
  block[42] = 2;         // minimum hits
  block[43] = 3;         // maximum hits
  block[44] = 0;         // or-link
  block[45] = 11;        // maximum run
  block[46] = 1;         // minimum run
  block[47] = 1;         // active
  b.insert(b.end(), block.begin(), block.end());
  for (int k = 0; k < 5; ++k) {
    const Bytes lower = {0x86, 0, 0, 0, 0, 0x52};  // 52.5
    const Bytes upper = {0x87, 0, 0, 0, 0, 0x48};  // 100
    b.insert(b.end(), lower.begin(), lower.end());
    b.insert(b.end(), upper.begin(), upper.end());
  }
  Put32(b, 1);
  Put32(b, 1);
  Put32(b, 2);
  Put32(b, 4);
  b.push_back(1);  // or-link
  b.push_back(0);  // blocks off
  // Group 2: the section of a new group.
  Put32(b, 0);
  for (int k = 0; k < 5; ++k) {
    const Bytes bounds = {0, 0, 0, 0, 0, 0, 0x87, 0, 0, 0, 0, 0x48};
    b.insert(b.end(), bounds.begin(), bounds.end());
  }
  for (int v : {0, 0, 0, 5}) Put32(b, v);
  b.push_back(0);
  b.push_back(1);
  // Two sections of 82 bytes plus one block of 48 make 212 bytes, so no field was left out of the
  // hand-built file.
  ASSERT_EQ(b.size(), 2u * 82 + 48);

  std::vector<TTippfiltertyp> groups;
  ASSERT_TRUE(ParseFilterGroupFile("x.TbD", b, groups));
  ASSERT_EQ(groups.size(), 2u);
  const TTippfiltertyp& g = groups[0];
  ASSERT_EQ(g.blocks.size(), 1u);
  EXPECT_TRUE(g.blocks[0].Marked(1, 1));
  EXPECT_TRUE(g.blocks[0].Marked(3, 2));
  EXPECT_FALSE(g.blocks[0].Marked(3, 1));
  EXPECT_EQ(g.blocks[0].minHits, 2);
  EXPECT_EQ(g.blocks[0].maxHits, 3);
  EXPECT_EQ(g.blocks[0].maxRun, 11);
  EXPECT_EQ(g.blocks[0].active, 1);
  EXPECT_EQ(g.percentBounds[2].lower.ToDouble(), 52.5);
  EXPECT_EQ(g.percentBounds[2].upper.ToDouble(), 100.0);
  EXPECT_EQ(g.minHitBlocks, 1);
  EXPECT_EQ(g.maxHitBlocks, 1);
  EXPECT_EQ(g.minHitPercent, 2);
  EXPECT_EQ(g.maxHitPercent, 4);
  EXPECT_EQ(g.orLink, 1);
  EXPECT_EQ(g.blocksOn, 0);
  // Group 2's bytes (zero lower bounds, the same upper bytes as group 1, counts 0, 0, 0, 5,
  // or-link 0, blocks on) must equal a default TTippfiltertyp. This pins what a new group holds.
  EXPECT_EQ(groups[1], TTippfiltertyp{});  // a new group's section
  // Writing the parsed groups must reproduce the hand-built file byte for byte. This checks the
  // writer against the same layout as the reader.
  EXPECT_EQ(SerializeFilterGroups(groups), b);
}

TEST(SequenceFile, HandWrittenFileReadsAsIntended) {
  // Sequence file layout: a 32-bit count, then 14 bytes per sequence (nine symbols, active,
  // or-link, length, minimum and maximum occurrences), then two 32-bit hit bounds, a spare byte
  // and the group's or-link. Symbol byte 9 reads as kWildcard.
  Bytes b;
  Put32(b, 2);
  const Bytes s1 = {1, 9, 1, 0, 0, 0, 0, 0, 0, /*active*/ 1, /*or*/ 1, /*len*/ 3, 1, 2};
  const Bytes s2 = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 4};
  b.insert(b.end(), s1.begin(), s1.end());
  b.insert(b.end(), s2.begin(), s2.end());
  Put32(b, 1);
  Put32(b, 1);
  // The spare byte is kept in reserved and written back, so its value 7 has to survive the round
  // trip.
  b.push_back(7);  // spare byte comes first
  b.push_back(1);  // then the or-link
  std::vector<TSeqgruptyp> groups;
  ASSERT_TRUE(ParseSequenceFile("x.seq", b, groups));
  ASSERT_EQ(groups.size(), 1u);
  const TSeqgruptyp& g = groups[0];
  ASSERT_EQ(g.sequences.size(), 2u);
  EXPECT_EQ(g.sequences[0].symbols[1], kWildcard);
  EXPECT_EQ(g.sequences[0].length, 3);
  EXPECT_EQ(g.sequences[0].orLink, 1);
  EXPECT_EQ(g.sequences[1].maxOccurrences, 4);
  EXPECT_EQ(g.sequences[1].active, 0);
  EXPECT_EQ(g.reserved, 7);
  EXPECT_EQ(g.orLink, 1);
  EXPECT_EQ(SerializeSequenceGroups(groups), b);
}

// Group sections written byte by byte from the layout. Every field holds a value no other field
// holds, the integers with several non-zero bytes, so that a field read or written at a wrong
// offset or in a wrong byte order fails even where the reader and the writer agree. The flags
// of the second section stand the other way round from the first.
TEST(FilterGroupFile, EveryFieldOfASectionAtItsOffset) {
  Bytes b;
  Put32(b, 1);  // 0: one block
  Bytes block(48, 0);
  block[0 * 3 + 2] = 1;  // game 1, tip 2
  block[42] = 5;         // minimum hits; the rest of the block is the records' own test
  block[47] = 1;
  b.insert(b.end(), block.begin(), block.end());
  // 52: lower and upper bounds of percent filters 1..5 as 6-byte reals: 1, 2, 3, ..., 10.
  const Bytes reals[10] = {{0x81, 0, 0, 0, 0, 0},    {0x82, 0, 0, 0, 0, 0},
                           {0x82, 0, 0, 0, 0, 0x40}, {0x83, 0, 0, 0, 0, 0},
                           {0x83, 0, 0, 0, 0, 0x20}, {0x83, 0, 0, 0, 0, 0x40},
                           {0x83, 0, 0, 0, 0, 0x60}, {0x84, 0, 0, 0, 0, 0},
                           {0x84, 0, 0, 0, 0, 0x10}, {0x84, 0, 0, 0, 0, 0x20}};
  for (const Bytes& r : reals) b.insert(b.end(), r.begin(), r.end());
  // Each integer has several non-zero bytes, so a swapped byte order or a shifted offset changes
  // the value read.
  Put32(b, 0x201);      // 112: minimum hit blocks
  Put32(b, 0x30002);    // 116: maximum hit blocks
  Put32(b, 0x4000003);  // 120: minimum hit percent filters
  Put32(b, -5);         // 124: maximum hit percent filters
  b.push_back(1);       // 128: "oder nächste Filtergruppe"
  b.push_back(0);       // 129: blocks evaluated
  // After one section with one block (82 + 48 = 130 bytes), the second section starts at offset
  // 130.
  ASSERT_EQ(b.size(), 82u + 48);
  // Second section, no blocks: the same fields at offsets 48 bytes lower.
  Put32(b, 0);
  // Writing the reals in reverse gives pair k the lower bound reals[9 - 2k] and the upper bound
  // reals[8 - 2k]. Pair 0 is therefore 10 and 9, and pair 4 is 2 and 1, as checked below.
  for (int i = 9; i >= 0; --i) b.insert(b.end(), reals[i].begin(), reals[i].end());
  Put32(b, 0x70006);
  Put32(b, 0x800);
  Put32(b, -9);
  Put32(b, 0x5000A);
  b.push_back(0);
  b.push_back(1);

  std::vector<TTippfiltertyp> groups;
  ASSERT_TRUE(ParseFilterGroupFile("x.TbD", b, groups));
  ASSERT_EQ(groups.size(), 2u);
  const TTippfiltertyp& first = groups[0];
  ASSERT_EQ(first.blocks.size(), 1u);
  EXPECT_TRUE(first.blocks[0].Marked(1, 2));
  EXPECT_EQ(first.blocks[0].minHits, 5);
  EXPECT_EQ(first.blocks[0].active, 1);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(first.percentBounds[k].lower.ToDouble(), 2 * k + 1) << "filter " << k + 1;
    EXPECT_EQ(first.percentBounds[k].upper.ToDouble(), 2 * k + 2) << "filter " << k + 1;
  }
  EXPECT_EQ(first.minHitBlocks, 0x201);
  EXPECT_EQ(first.maxHitBlocks, 0x30002);
  EXPECT_EQ(first.minHitPercent, 0x4000003);
  EXPECT_EQ(first.maxHitPercent, -5);
  EXPECT_EQ(first.orLink, 1);
  EXPECT_EQ(first.blocksOn, 0);
  const TTippfiltertyp& second = groups[1];
  EXPECT_TRUE(second.blocks.empty());
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(second.percentBounds[k].lower.ToDouble(), 10 - 2 * k) << "filter " << k + 1;
    EXPECT_EQ(second.percentBounds[k].upper.ToDouble(), 9 - 2 * k) << "filter " << k + 1;
  }
  EXPECT_EQ(second.minHitBlocks, 0x70006);
  EXPECT_EQ(second.maxHitBlocks, 0x800);
  EXPECT_EQ(second.minHitPercent, -9);
  EXPECT_EQ(second.maxHitPercent, 0x5000A);
  EXPECT_EQ(second.orLink, 0);
  EXPECT_EQ(second.blocksOn, 1);

  // Builds the same two groups through the record API rather than the parser, so the writer is
  // compared with the hand-built bytes on its own.
  std::vector<TTippfiltertyp> made(2);
  made[0].blocks.resize(1);
  made[0].blocks[0].SetMark(1, 2, true);
  made[0].blocks[0].minHits = 5;
  made[0].blocks[0].active = 1;
  for (std::size_t k = 0; k < 5; ++k) {
    // FromDouble of these whole numbers must give the exact bytes of the reals table, or the final
    // comparison fails.
    made[0].percentBounds[k] = {Real48::FromDouble(2.0 * k + 1), Real48::FromDouble(2.0 * k + 2)};
    made[1].percentBounds[k] = {Real48::FromDouble(10.0 - 2 * k), Real48::FromDouble(9.0 - 2 * k)};
  }
  made[0].minHitBlocks = 0x201;
  made[0].maxHitBlocks = 0x30002;
  made[0].minHitPercent = 0x4000003;
  made[0].maxHitPercent = -5;
  made[0].orLink = 1;
  made[0].blocksOn = 0;
  made[1].minHitBlocks = 0x70006;
  made[1].maxHitBlocks = 0x800;
  made[1].minHitPercent = -9;
  made[1].maxHitPercent = 0x5000A;
  made[1].orLink = 0;
  made[1].blocksOn = 1;
  EXPECT_EQ(SerializeFilterGroups(made), b);
}

TEST(SequenceFile, EveryFieldOfASectionAtItsOffset) {
  Bytes b;
  Put32(b, 1);  // 0: one sequence
  const Bytes sequence = {2, 9, 2, 0, 0, 0, 0, 0, 0, /*active*/ 1, /*or*/ 0, /*len*/ 3, 1, 4};
  b.insert(b.end(), sequence.begin(), sequence.end());
  Put32(b, 0x302);    // 18: minimum hit sequences
  Put32(b, 0x50004);  // 22: maximum hit sequences
  b.push_back(0x66);  // 26: spare byte
  b.push_back(1);     // 27: "oder nächste Sequenzgruppe"
  // One section with one sequence is 4 + 14 + 4 + 4 + 1 + 1 = 28 bytes. A section without
  // sequences is 14 bytes.
  ASSERT_EQ(b.size(), 14u + 14);
  Put32(b, 0);  // second section, no sequences: the same fields 14 bytes lower
  Put32(b, -7);
  Put32(b, 0x900);
  b.push_back(1);
  b.push_back(0);

  std::vector<TSeqgruptyp> groups;
  ASSERT_TRUE(ParseSequenceFile("x.seq", b, groups));
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_EQ(groups[0].sequences.size(), 1u);
  const TSequenceRecord& q = groups[0].sequences[0];
  // The wildcard byte 9 stays a raw symbol value in the record.
  EXPECT_EQ(q.symbols, (std::array<std::uint8_t, 9>{2, 9, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(q.active, 1);
  EXPECT_EQ(q.orLink, 0);
  EXPECT_EQ(q.length, 3);
  EXPECT_EQ(q.minOccurrences, 1);
  EXPECT_EQ(q.maxOccurrences, 4);
  EXPECT_EQ(groups[0].minHitSequences, 0x302);
  EXPECT_EQ(groups[0].maxHitSequences, 0x50004);
  EXPECT_EQ(groups[0].reserved, 0x66);
  EXPECT_EQ(groups[0].orLink, 1);
  EXPECT_TRUE(groups[1].sequences.empty());
  EXPECT_EQ(groups[1].minHitSequences, -7);
  EXPECT_EQ(groups[1].maxHitSequences, 0x900);
  // The spare byte is read per group, so the second group's reserved takes its 1 from offset 38.
  EXPECT_EQ(groups[1].reserved, 1);
  EXPECT_EQ(groups[1].orLink, 0);

  std::vector<TSeqgruptyp> made(2);
  made[0].sequences = {q};
  made[0].minHitSequences = 0x302;
  made[0].maxHitSequences = 0x50004;
  made[0].reserved = 0x66;
  made[0].orLink = 1;
  made[1].minHitSequences = -7;
  made[1].maxHitSequences = 0x900;
  made[1].reserved = 1;
  made[1].orLink = 0;
  EXPECT_EQ(SerializeSequenceGroups(made), b);
}

// The odds record first, then percent filters 1 to 5: each record's lower bound (offset 336 of
// the record) holds its place in the file.
TEST(OddsPercentFile, RecordsInTheirOrder) {
  // Six 356-byte records. Record i holds the double i + 1 as raw IEEE bits at offset 336, least
  // significant byte first, whatever the host order.
  Bytes b(6 * 356, 0);
  for (std::size_t i = 0; i < 6; ++i) {
    const auto u = std::bit_cast<std::uint64_t>(static_cast<double>(i + 1));
    for (std::size_t j = 0; j < 8; ++j)
      b[356 * i + 336 + j] = static_cast<std::uint8_t>(u >> (8 * j));
  }
  std::vector<TPercentRecord> records;
  ASSERT_TRUE(ParseOddsPercentFile("x.blD", b, records));
  ASSERT_EQ(records.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(records[i].lower, static_cast<double>(i + 1)) << i;

  TPercentRecord odds;
  odds.lower = 1;
  std::array<TPercentRecord, kPercentFilterCount> percent{};
  for (std::size_t k = 0; k < percent.size(); ++k) percent[k].lower = static_cast<double>(k + 2);
  // The writer puts the odds record first and the five percent records after it: 6 * 356 = 2136
  // bytes, each lower bound in the same slot as above.
  EXPECT_EQ(SerializeOddsPercent(odds, percent), b);
}

// Bytes 0 to 5 hold different values; of bytes 6 to 13 one at a time is 1, so each box is read
// from its own byte and no other.
TEST(SignChangeFile, EveryByteSetsItsOwnField) {
  // Bytes 0 to 4 are the sign-change settings and byte 5 the global percent minimum. Byte 6
  // switches repetition on, bytes 7 to 12 are the six allowed boxes, and byte 13 is cyclic.
  const Bytes head = {3, 9, 1, 12, 2, 4};
  for (std::size_t one = 6; one < 14; ++one) {
    SCOPED_TRACE(testing::Message() << "byte " << one);
    Bytes b = head;
    b.resize(14, 0);
    b[one] = 1;
    SignChangeFileContent c;
    ASSERT_TRUE(ParseSignChangeFile("x.tzw", b, c));
    EXPECT_EQ(c.head, (std::array<std::uint8_t, 5>{3, 9, 1, 12, 2}));
    EXPECT_EQ(c.percentMinimum, 4);
    ASSERT_TRUE(c.repeat);
    EXPECT_EQ(c.repeat->on, one == 6);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(c.repeat->allowed[i], one == 7 + i) << i;
    EXPECT_EQ(c.repeat->cyclic, one == 13);

    FilterSettings f;
    f.signChange = {3, 9, 1, 12, 2};
    // The writer fills byte 4 from signChangeOr and not from the mode in head[4]. With the box
    // off, byte 4 is written as 0 although the file held 2.
    f.signChangeOr = false;  // byte 4 is the "oder" box, not the mode
    f.globalPercentMinimum = 4;
    f.seqRepeat = *c.repeat;
    Bytes written(14);
    const auto array = SerializeSignChange(f);
    std::copy(array.begin(), array.end(), written.begin());
    Bytes expected = b;
    expected[4] = 0;
    EXPECT_EQ(written, expected);
  }
}

// What the opening makes of the tip-sign change bytes: the four bounds and the mode into their
// fields, the "oder" box from the mode byte, the repetition boxes each from its own byte.
TEST(SignChangeFile, OpeningPutsEveryByteIntoItsField) {
  // A fresh plan set is saved first so that every sibling file exists. Each round then overwrites
  // only w.tzw before opening.
  test::TempDir dir;
  Workspace saved;
  NewPlan(saved);
  ASSERT_TRUE(SavePlanSetAs(saved, dir.File("w.TTD")));
  for (std::size_t one = 6; one < 14; ++one) {
    SCOPED_TRACE(testing::Message() << "byte " << one);
    Bytes b = {3, 9, 1, 12, 2, 0};
    b.resize(14, 0);
    b[one] = 1;
    test::WriteAll(dir.File("w.tzw"), b);
    Workspace ws;
    ASSERT_TRUE(OpenPlanSet(ws, dir.File("w.TTD")));
    EXPECT_EQ(ws.filters.signChange, (TSignChangeSettings{3, 9, 1, 12, 2}));
    // Byte 4 is 2 in every round, yet the "oder" box stays off. The five-byte file below, with
    // byte 4 set to 1, turns it on.
    EXPECT_FALSE(ws.filters.signChangeOr);
    EXPECT_EQ(ws.filters.seqRepeat.on, one == 6);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(ws.filters.seqRepeat.allowed[i], one == 7 + i);
    EXPECT_EQ(ws.filters.seqRepeat.cyclic, one == 13);
  }
  test::WriteAll(dir.File("w.tzw"), Bytes{0, 10, 0, 10, 1});
  Workspace ws;
  ASSERT_TRUE(OpenPlanSet(ws, dir.File("w.TTD")));
  EXPECT_TRUE(ws.filters.signChangeOr);
}

TEST(SignChangeFile, ReadsWhatIsThereAndWritesTheOderBox) {
  SignChangeFileContent c;
  // A 5-byte file gives only the head, 6 bytes add the percent minimum, and 14 bytes add the
  // repetition boxes. The two bytes after byte 13 are ignored.
  ASSERT_TRUE(ParseSignChangeFile("x.tzw", Bytes{1, 9, 2, 8, 2}, c));
  EXPECT_EQ(c.head, (std::array<std::uint8_t, 5>{1, 9, 2, 8, 2}));
  EXPECT_FALSE(c.percentMinimum);
  EXPECT_FALSE(c.repeat);
  ASSERT_TRUE(ParseSignChangeFile("x.tzw", Bytes{0, 10, 0, 10, 0, 3}, c));
  EXPECT_EQ(c.percentMinimum, 3);
  EXPECT_FALSE(c.repeat);
  ASSERT_TRUE(
      ParseSignChangeFile("x.tzw", Bytes{0, 10, 0, 10, 0, 3, 1, 1, 0, 0, 0, 0, 1, 1, 99, 98}, c));
  ASSERT_TRUE(c.repeat);
  EXPECT_TRUE(c.repeat->on);
  EXPECT_EQ(c.repeat->allowed, (std::array<bool, 6>{true, false, false, false, false, true}));
  EXPECT_TRUE(c.repeat->cyclic);

  FilterSettings f;
  // Expected bytes: byte 4 is 1 from signChangeOr, not the mode 2. Byte 5 is 258 & 0xFF = 2. Byte
  // 6 (on) and byte 12 (allowed[5]) are 1.
  f.signChange = {1, 9, 2, 8, 2};  // mode 2 after a guarantee computation
  f.signChangeOr = true;
  f.globalPercentMinimum = 258;  // only the low byte is stored
  f.seqRepeat.on = true;
  f.seqRepeat.allowed[5] = true;
  EXPECT_EQ(SerializeSignChange(f),
            (std::array<std::uint8_t, 14>{1, 9, 2, 8, 1, 2, 1, 0, 0, 0, 0, 0, 1, 0}));
  f.signChange.mode = 1;
  f.signChangeOr = false;
  EXPECT_EQ(SerializeSignChange(f)[4], 0);
}

TEST(OddsPercentFile, ReadsUpToSixRecords) {
  FilterSettings f;
  f.percent[4].active = 1;
  Bytes b = SerializeOddsPercent(f.odds, f.percent);
  ASSERT_EQ(b.size(), 2136u);
  std::vector<TPercentRecord> records;
  ASSERT_TRUE(ParseOddsPercentFile("x.blD", b, records));
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0], f.odds);
  EXPECT_EQ(records[5], f.percent[4]);
  // A file cut to two whole records reads two. An empty file reads none and still succeeds.
  b.resize(356 * 2);
  ASSERT_TRUE(ParseOddsPercentFile("x.blD", b, records));
  EXPECT_EQ(records.size(), 2u);
  ASSERT_TRUE(ParseOddsPercentFile("x.blD", Bytes{}, records));
  EXPECT_TRUE(records.empty());
}

// Only the first 356-byte record is read, so the following records with values[5] = 99 are
// ignored. A 355-byte file fails, names the file and leaves the target as it was.
TEST(PercentRecordFile, FirstRecordOnlyAndNothingFromAShortFile) {
  TPercentRecord first;
  first.values[5] = 40.0;
  first.active = 1;
  TPercentRecord second;
  second.values[5] = 99.0;
  Bytes b = SerializeOddsPercent(first, {second, second, second, second, second});
  TPercentRecord loaded;
  ASSERT_TRUE(ParsePercentRecordFile("x.PRZ", b, loaded));
  EXPECT_EQ(loaded, first);
  TPercentRecord untouched;
  untouched.values[0] = 7.0;
  const Status s = ParsePercentRecordFile("x.PRZ", Bytes(355), untouched);
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("x.PRZ"), std::string::npos);
  EXPECT_EQ(untouched.values[0], 7.0);
}

TEST(PlanSetFormats, RandomSettingsWriteAndReadBackIdentically) {
  // The fixed seed makes the 200 trials the same on every run.
  std::mt19937 random(2026);
  for (int trial = 0; trial < 200; ++trial) {
    const FilterSettings f = test::RandomFilterSettings(random);
    const Bytes groupBytes = SerializeFilterGroups(f.groups);
    std::vector<TTippfiltertyp> groups;
    ASSERT_TRUE(ParseFilterGroupFile("x", groupBytes, groups));
    EXPECT_EQ(groups, f.groups);
    EXPECT_EQ(SerializeFilterGroups(groups), groupBytes);

    const Bytes seqBytes = SerializeSequenceGroups(f.sequenceGroups);
    std::vector<TSeqgruptyp> seqs;
    ASSERT_TRUE(ParseSequenceFile("x", seqBytes, seqs));
    EXPECT_EQ(seqs, f.sequenceGroups);

    const Bytes percentBytes = SerializeOddsPercent(f.odds, f.percent);
    std::vector<TPercentRecord> records;
    ASSERT_TRUE(ParseOddsPercentFile("x", percentBytes, records));
    ASSERT_EQ(records.size(), 6u);
    // The odds records are checked by writing them again and comparing bytes, not by comparing
    // records.
    EXPECT_EQ(SerializeOddsPercent(records[0],
                                   {records[1], records[2], records[3], records[4], records[5]}),
              percentBytes);
  }
}

// A damaged input, a label for the failure output, and a fragment the error message must contain.
struct DamageCase {
  const char* what;
  Bytes bytes;
  const char* expectedInMessage;
};

TEST(PlanSetFormats, DamagedFilesAreReportedWithTheirName) {
  Bytes oneGroup = SerializeFilterGroups({TTippfiltertyp{}});
  Bytes negative = oneGroup;
  // With count 0, setting the top byte of the little-endian count to 0xFF gives 0xFF000000, which
  // is -16777216 as a signed value.
  negative[3] = 0xFF;  // block count -16777216 + ...
  Bytes huge = oneGroup;
  // 0x7FFFFFFF is 2147483647 blocks: a positive count that runs past the end of the data.
  huge[0] = 0xFF;
  huge[1] = 0xFF;
  huge[2] = 0xFF;
  huge[3] = 0x7F;
  Bytes cut = oneGroup;
  // One byte short fails inside group 1. One stray byte is taken as the start of group 2 and fails
  // there.
  cut.pop_back();
  Bytes trailing = oneGroup;
  trailing.push_back(0);
  const DamageCase groupCases[] = {
      {"negative count", negative, "negative Blockzahl"},
      {"count beyond the end", huge, "2147483647 Blöcke"},
      {"cut short", cut, "Filtergruppe 1"},
      {"a stray byte after the last group", trailing, "Filtergruppe 2"},
  };
  for (const auto& c : groupCases) {
    // Preloaded with three groups so that the size check below shows a failed parse did not
    // replace them.
    std::vector<TTippfiltertyp> groups(3);
    const Status s = ParseFilterGroupFile("w.TbD", c.bytes, groups);
    ASSERT_FALSE(s) << c.what;
    EXPECT_NE(s.message().text.find("w.TbD"), std::string::npos) << c.what;
    EXPECT_NE(s.message().text.find(c.expectedInMessage), std::string::npos)
        << c.what << ": " << s.message().text;
    EXPECT_EQ(groups.size(), 3u) << "nothing applied: " << c.what;
  }

  TSeqgruptyp seqGroup;
  seqGroup.sequences.resize(1);
  // A length of 10 is more than the nine symbol slots a sequence has.
  seqGroup.sequences[0].length = 10;
  Bytes longPattern = SerializeSequenceGroups({seqGroup});
  Bytes seqCut = SerializeSequenceGroups({TSeqgruptyp{}});
  // 12 bytes is less than the 14-byte section of a group without sequences.
  seqCut.resize(12);
  Bytes seqNegative = SerializeSequenceGroups({TSeqgruptyp{}});
  // With count 0, a top byte of 0x80 gives -2147483648.
  seqNegative[3] = 0x80;
  const DamageCase seqCases[] = {
      {"pattern longer than nine", longPattern, "Länge 10"},
      {"cut short", seqCut, "Sequenzgruppe 1"},
      {"negative count", seqNegative, "negative Sequenzzahl"},
  };
  for (const auto& c : seqCases) {
    std::vector<TSeqgruptyp> groups;
    const Status s = ParseSequenceFile("w.seq", c.bytes, groups);
    ASSERT_FALSE(s) << c.what;
    EXPECT_NE(s.message().text.find(c.expectedInMessage), std::string::npos)
        << c.what << ": " << s.message().text;
  }

  std::vector<TPercentRecord> records;
  const Status shortRecord = ParseOddsPercentFile("w.blD", Bytes(356 + 100), records);
  ASSERT_FALSE(shortRecord);
  EXPECT_NE(shortRecord.message().text.find("Datensatz 2"), std::string::npos);

  SignChangeFileContent content;
  // Valid sizes are exactly 5, 6, or 14 and more. Any size between these fails.
  for (std::size_t size : {0u, 4u, 7u, 10u, 13u}) {
    EXPECT_FALSE(ParseSignChangeFile("w.tzw", Bytes(size), content)) << size;
  }
  for (std::size_t size : {5u, 6u, 14u, 30u}) {
    EXPECT_TRUE(ParseSignChangeFile("w.tzw", Bytes(size), content)) << size;
  }
}

// Tip plan files are whole 84-byte game records, 11 to 14 of them. Counts from 0 to 16 are written
// and only 11 to 14 parse.
TEST(TipPlanFile, AcceptsElevenToFourteenRecordsOfValidEntries) {
  TipPlanStream stream;
  for (int games = 0; games <= 16; ++games) {
    const TipPlanStream records(static_cast<std::size_t>(games), DefaultGameRecord());
    const Status s = ParseTipPlanFile("w.TTD", SerializeTipPlan(records), stream);
    EXPECT_EQ(static_cast<bool>(s), games >= 11 && games <= 14) << games;
    if (!s) {
      EXPECT_NE(s.message().text.find("11 bis 14"), std::string::npos);
    }
  }
  const Status notMultiple = ParseTipPlanFile("w.TTD", Bytes(11 * 84 + 3), stream);
  ASSERT_FALSE(notMultiple);
  EXPECT_NE(notMultiple.message().text.find("Vielfaches von 84"), std::string::npos);

  TipPlanStream records(11, DefaultGameRecord());
  // Record index 6 is game 7. Zeroing the sign at offset + 2 gives sign 0 twice, and the message
  // must name that game.
  records[6][kGameRecordEntryOffset + 2] = 0;  // sign 0 twice in game 7
  const Status badSigns = ParseTipPlanFile("w.TTD", SerializeTipPlan(records), stream);
  ASSERT_FALSE(badSigns);
  EXPECT_NE(badSigns.message().text.find("Spiel 7"), std::string::npos);
}

}  // namespace
}  // namespace sorvanta
