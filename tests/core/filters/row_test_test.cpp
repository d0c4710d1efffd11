#include "core/filters/row_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/filters/compiled_filter.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

using test::Row;

TBlockRecord Block(std::initializer_list<std::pair<int, int>> marks, int minHits, int maxHits,
                   int minRun = 1, int maxRun = 14, int orLink = 0, int active = 1) {
  TBlockRecord b;
  for (auto [game, tip] : marks) b.SetMark(game, static_cast<TipSign>(tip), true);
  b.minHits = static_cast<std::uint8_t>(minHits);
  b.maxHits = static_cast<std::uint8_t>(maxHits);
  b.minRun = static_cast<std::uint8_t>(minRun);
  b.maxRun = static_cast<std::uint8_t>(maxRun);
  b.orLink = static_cast<std::uint8_t>(orLink);
  b.active = static_cast<std::uint8_t>(active);
  return b;
}

TSequenceRecord Sequence(const std::string& pattern, int minimum, int maximum, int orLink = 0,
                         int active = 1) {
  TSequenceRecord q;
  for (std::size_t j = 0; j < pattern.size(); ++j) {
    q.symbols[j] = pattern[j] == '*' ? kWildcard : static_cast<std::uint8_t>(pattern[j] - '0');
  }
  q.length = static_cast<std::uint8_t>(pattern.size());
  q.minOccurrences = static_cast<std::uint8_t>(minimum);
  q.maxOccurrences = static_cast<std::uint8_t>(maximum);
  q.orLink = static_cast<std::uint8_t>(orLink);
  q.active = static_cast<std::uint8_t>(active);
  return q;
}

TEST(RowTest, DefaultSettingsPassEveryRow) {
  const FilterSettings defaults;
  for (const char* row : {"11111111111", "10210210210", "22222222222", "01201201201"}) {
    for (CallerKind kind :
         {CallerKind::FullSystemPass, CallerKind::FilterPass, CallerKind::Other}) {
      EXPECT_TRUE(RowPassesFilters(Row(row), defaults, kind)) << row;
    }
  }
}

TEST(RowTest, BlockHitsAndRuns) {
  const TBlockRecord runTwo = Block({{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 2, 4, 1, 2);
  const TBlockRecord longRun = Block({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 0, 11, 3, 11);
  const TBlockRecord noRun = Block({{1, 1}, {2, 1}}, 0, 11, 1, 0);
  struct Case {
    const TBlockRecord& block;
    const char* row;
    bool holds;
  };
  const Case cases[] = {
      {runTwo, "11102222222", false},   // run of three
      {runTwo, "11012222222", true},    // hits 3 in runs of 2 and 1
      {runTwo, "12222222222", false},   // one hit is below the minimum
      {longRun, "11011222222", false},  // runs of 2 and 2 never reach 3
      {longRun, "11101222222", true},
      {noRun, "22222222222", true},  // a maximum run of 0 allows no hit at all
      {noRun, "21222222222", false},
  };
  for (const auto& c : cases) EXPECT_EQ(BlockHolds(Row(c.row), c.block), c.holds) << c.row;
}

TEST(RowTest, OrChainsOfBlocksCountOnce) {
  TTippfiltertyp group;
  group.blocks = {Block({{1, 1}}, 1, 1, 1, 14, 1), Block({{2, 1}}, 1, 1)};
  EXPECT_EQ(GroupBlockHits(Row("11000000000"), group), 1);  // A and B hold
  EXPECT_EQ(GroupBlockHits(Row("01000000000"), group), 1);  // only B
  EXPECT_EQ(GroupBlockHits(Row("00000000000"), group), 0);
  // An inactive unlinked block ends the chain while it is passed over: C counts on its own.
  group.blocks = {Block({{1, 1}}, 1, 1, 1, 14, 1), Block({{2, 1}}, 1, 1, 1, 14, 0, 0),
                  Block({{3, 1}}, 1, 1)};
  EXPECT_EQ(GroupBlockHits(Row("11100000000"), group), 2);
  EXPECT_EQ(GroupBlockHits(Row("01100000000"), group), 1);
  group.blocksOn = 0;
  EXPECT_EQ(GroupBlockHits(Row("11100000000"), group), 0);
}

TEST(RowTest, FilterGroupsWithOrLinks) {
  TTippfiltertyp needsOne;
  needsOne.blocks = {Block({{1, 1}}, 1, 1)};
  needsOne.minHitBlocks = needsOne.maxHitBlocks = 1;
  TTippfiltertyp needsTwo = needsOne;
  needsTwo.blocks[0] = Block({{1, 2}}, 1, 1);
  const PercentFilters percent{};
  std::vector<TTippfiltertyp> groups = {needsOne, needsTwo};
  EXPECT_FALSE(FilterGroupsPass(Row("10000000000"), groups, percent));  // both must hold
  groups[0].orLink = 1;
  EXPECT_TRUE(FilterGroupsPass(Row("10000000000"), groups, percent));
  EXPECT_TRUE(FilterGroupsPass(Row("20000000000"), groups, percent));
  EXPECT_FALSE(FilterGroupsPass(Row("00000000000"), groups, percent));
  groups[1].orLink = 1;  // the last group's link has no effect
  EXPECT_FALSE(FilterGroupsPass(Row("00000000000"), groups, percent));
  EXPECT_TRUE(FilterGroupsPass(Row("00000000000"), {}, percent));
}

PercentFilters FlatPercent(std::initializer_list<double> tipValues) {
  PercentFilters p{};
  std::size_t k = 0;
  for (double v : tipValues) {
    p[k].values.fill(v);
    p[k].lower = 0;
    p[k].upper = 100;
    ++k;
  }
  return p;
}

TEST(RowTest, PercentFiltersWalkAndGlobalMinimum) {
  PercentFilters p = FlatPercent({50, 50, 50, 50, 50});
  p[0].active = 1;
  p[0].lower = p[0].upper = 50;  // every mean is exactly 50
  EXPECT_EQ(PercentWalkCount(Row("01201201201"), p, OwnBounds(p)), 1);

  // P1 (linked) and P3 active with P2 inactive between them: one chain, counted once.
  p[0].orLink = 1;
  p[2].active = 1;
  EXPECT_EQ(PercentWalkCount(Row("01201201201"), p, OwnBounds(p)), 1);
  p[0].lower = p[0].upper = 10;  // P1 fails, its alternative P3 holds
  EXPECT_EQ(PercentWalkCount(Row("01201201201"), p, OwnBounds(p)), 1);
  p[2].lower = p[2].upper = 10;
  EXPECT_EQ(PercentWalkCount(Row("01201201201"), p, OwnBounds(p)), 0);
  p[4].active = 1;  // P5 unlinked counts on its own
  EXPECT_EQ(PercentWalkCount(Row("01201201201"), p, OwnBounds(p)), 1);

  EXPECT_TRUE(GlobalPercentPass(Row("01201201201"), p, 1));
  EXPECT_FALSE(GlobalPercentPass(Row("01201201201"), p, 2));
  EXPECT_TRUE(GlobalPercentPass(Row("01201201201"), PercentFilters{}, 0));
  EXPECT_FALSE(GlobalPercentPass(Row("01201201201"), PercentFilters{}, 1));
}

TEST(RowTest, GroupPercentTestUsesTheGroupsOwnBounds) {
  PercentFilters p = FlatPercent({40});
  p[0].active = 1;
  p[0].lower = p[0].upper = 90;  // the global bounds play no part in a group
  TTippfiltertyp group;
  group.percentBounds[0] = {Real48::FromDouble(39.5), Real48::FromDouble(40.5)};
  group.minHitPercent = group.maxHitPercent = 1;
  EXPECT_TRUE(GroupHolds(Row("11111111111"), group, p));
  group.percentBounds[0].upper = Real48::FromDouble(39.9);
  EXPECT_FALSE(GroupHolds(Row("11111111111"), group, p));
}

TEST(RowTest, RatioConditions) {
  PercentFilters p{};
  p[0].values.fill(50);
  p[1].values.fill(56);
  const std::vector<TRatioCondition> tenPercent = {{2, 1, 10.0, true}};
  EXPECT_TRUE(RatioConditionsPass(Row("10210210210"), tenPercent, p));  // 56 > 55, P1 inactive
  p[1].values.fill(55);
  EXPECT_FALSE(RatioConditionsPass(Row("10210210210"), tenPercent, p));  // 55 is not above 55
  EXPECT_TRUE(RatioConditionsPass(Row("10210210210"), {{2, 1, 10.0, false}}, p));
  // A stored condition naming no filter 1..5 is skipped.
  EXPECT_TRUE(RatioConditionsPass(Row("10210210210"), {{0, 1, 10.0, true}, {2, 6, 1.0, true}}, p));
}

// Values found so that the 6-byte rounding of the right mean and the extended arithmetic decide:
// evaluated in double, or without the rounding, the verdict is the other one.
TEST(RowTest, RatioIsExactToTheBit) {
  const double right = 0x1.e1673e7e66409p+5;  // rounds to 0x1.e1673e7e66p+5 as a 6-byte real
  const double left = 0x1.14ce90bbe10cdp+6;
  const double rounded = Real48::FromDouble(right).ToDouble();
  ASSERT_EQ(rounded, 0x1.e1673e7e66p+5);
  EXPECT_TRUE(RatioHolds(left, right, 15.0));
  EXPECT_FALSE(rounded + (rounded * 0.01) * 15.0 < left);  // plain double arithmetic
}

TEST(RowTest, SequencesOccurrencesAndChains) {
  EXPECT_EQ(SequenceOccurrences(Row("10121000000"), Sequence("1*1", 0, 9)), 2);
  EXPECT_FALSE(SequenceHolds(Row("10121000000"), Sequence("1*1", 1, 1)));
  // Leading wildcards only shift: a 2 in games 1 or 2 is no occurrence.
  EXPECT_EQ(SequenceOccurrences(Row("22000000002"), Sequence("**2", 0, 9)), 1);
  EXPECT_EQ(SequenceOccurrences(Row("11111111111"), Sequence("111111111", 0, 9)), 3);

  TSeqgruptyp group;
  group.minHitSequences = group.maxHitSequences = 1;
  group.sequences = {Sequence("1", 1, 11, 1), Sequence("2", 1, 11)};
  EXPECT_EQ(SequenceGroupHits(Row("12000000000"), group), 1);  // A and B: one hit
  // Inactive records inside a chain that held do not end it: C is passed over too.
  group.maxHitSequences = 5;
  group.sequences = {Sequence("1", 1, 11, 1), Sequence("2", 1, 11, 0, 0), Sequence("0", 1, 11)};
  EXPECT_EQ(SequenceGroupHits(Row("10000000000"), group), 1);
  EXPECT_EQ(SequenceGroupHits(Row("00000000000"), group), 1);  // A fails, C is tested
}

TEST(RowTest, SequenceGroupsWithOrLinks) {
  TSeqgruptyp ones;
  ones.sequences = {Sequence("1", 1, 11)};
  ones.minHitSequences = ones.maxHitSequences = 1;
  TSeqgruptyp twos = ones;
  twos.sequences[0] = Sequence("2", 1, 11);
  std::vector<TSeqgruptyp> groups = {ones, twos};
  EXPECT_FALSE(SequenceGroupsPass(Row("10000000000"), groups));
  groups[0].orLink = 1;
  EXPECT_TRUE(SequenceGroupsPass(Row("10000000000"), groups));
  EXPECT_TRUE(SequenceGroupsPass(Row("20000000000"), groups));
}

// The hand-worked cases below hold the verdict the or-chains must give. The plain and the
// compiled row test share their walks over the chains, so only a verdict worked out apart from
// both can find a fault in them.
using RowBytes = std::vector<std::uint8_t>;

std::string Digits(const RowBytes& row) {
  std::string digits;
  for (std::uint8_t sign : row) digits += static_cast<char>('0' + sign);
  return digits;
}

// The 32 rows of 11 games whose games 1..5 are 1 or 0 (bit g-1 set: game g is 1) and whose
// games 6..11 are 2.
std::vector<RowBytes> RowsOfFiveSwitches() {
  std::vector<RowBytes> rows;
  for (int bits = 0; bits < 32; ++bits) {
    RowBytes row(11, 2);
    for (int g = 0; g < 5; ++g) row[static_cast<std::size_t>(g)] = (bits >> g) & 1 ? 1 : 0;
    rows.push_back(row);
  }
  return rows;
}

// The 2187 rows of 11 games whose games 1..7 run through every tip and whose games 8..11 are
// 0, 2, 0, 2 (whose pairs 02 and 20 are none of those the sequence cases look for).
std::vector<RowBytes> RowsOfSevenFreeGames() {
  std::vector<RowBytes> rows;
  for (int code = 0; code < 2187; ++code) {
    RowBytes row = Row("00000000202");
    for (int g = 0, rest = code; g < 7; ++g, rest /= 3) {
      row[static_cast<std::size_t>(g)] = static_cast<std::uint8_t>(rest % 3);
    }
    rows.push_back(row);
  }
  return rows;
}

bool Contains(const RowBytes& row, const std::string& pair) {
  return Digits(row).find(pair) != std::string::npos;
}

// The plain and the compiled row test give every row the hand-worked verdict, for every caller.
template <class Expected>
void ExpectVerdicts(const FilterSettings& f, const std::vector<RowBytes>& rows, Expected expected) {
  for (CallerKind kind : {CallerKind::FullSystemPass, CallerKind::FilterPass, CallerKind::Other}) {
    const CompiledFilter compiled(f, 11, kind);
    for (const RowBytes& row : rows) {
      const bool want = expected(row);
      const bool plain = RowPassesFilters(row, f, kind);
      const bool fast = compiled.Passes(row.data());
      if (plain != want || fast != want) {
        ADD_FAILURE() << "row " << Digits(row) << " caller " << static_cast<int>(kind)
                      << ": expected " << want << ", plain " << plain << ", compiled " << fast;
        return;
      }
    }
  }
}

bool GameIsOne(const RowBytes& row, int game) {
  return row[static_cast<std::size_t>(game - 1)] == 1;
}

// Unlinked sequences 11, 22 and 00, of which one or two must hold: three are above the maximum,
// none is below the minimum.
TEST(RowTest, SequenceGroupAboveItsMaximumOrBelowItsMinimumFails) {
  TSeqgruptyp group;
  group.sequences = {Sequence("11", 1, 9), Sequence("22", 1, 9), Sequence("00", 1, 9)};
  group.minHitSequences = 1;
  group.maxHitSequences = 2;
  struct Case {
    const char* row;
    int hits;
    bool holds;
  };
  const Case cases[] = {
      {"11220000000", 3, false},  // above the maximum
      {"11221212121", 2, true},
      {"10101010120", 0, false},  // below the minimum
      {"00121212121", 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SequenceGroupHits(Row(c.row), group), c.hits) << c.row;
    EXPECT_EQ(SequenceGroupHolds(Row(c.row), group), c.holds) << c.row;
  }
  FilterSettings f;
  f.sequenceGroups = {group};
  ExpectVerdicts(f, RowsOfSevenFreeGames(), [](const RowBytes& row) {
    const int hits = Contains(row, "11") + Contains(row, "22") + Contains(row, "00");
    return hits >= 1 && hits <= 2;
  });
}

// Blocks A (game 1), B (game 2, inactive), C (game 3) linked, D (game 4) ending the chain, E
// (game 5) on its own; each holds when its game is 1. The chain counts once, whichever of A, C
// and D hold; B is not tested. Exactly two hits: the chain and E.
TEST(RowTest, HandWorkedOrChainOfBlocks) {
  TTippfiltertyp group;
  group.blocks = {Block({{1, 1}}, 1, 1, 1, 14, 1), Block({{2, 1}}, 1, 1, 1, 14, 1, 0),
                  Block({{3, 1}}, 1, 1, 1, 14, 1), Block({{4, 1}}, 1, 1), Block({{5, 1}}, 1, 1)};
  group.minHitBlocks = group.maxHitBlocks = 2;
  FilterSettings f;
  f.groups = {group};
  ExpectVerdicts(f, RowsOfFiveSwitches(), [](const RowBytes& row) {
    return (GameIsOne(row, 1) || GameIsOne(row, 3) || GameIsOne(row, 4)) && GameIsOne(row, 5);
  });
  EXPECT_EQ(GroupBlockHits(Row("11111222222"), group), 2);
  EXPECT_EQ(GroupBlockHits(Row("00010222222"), group), 1);  // D alone holds the chain
  EXPECT_EQ(GroupBlockHits(Row("01000222222"), group), 0);  // the inactive B counts nothing
}

// Percent filters P1 (linked), P2 (inactive, so transparent), P3 (linked), P4 ending the chain,
// P5 on its own; Pk lies within its bounds when game k is 1. Once with the filters' own bounds
// and a global minimum of 2, once with a group's bounds and exactly two hits.
TEST(RowTest, HandWorkedOrChainOfPercentFilters) {
  FilterSettings global;
  for (int k = 1; k <= 5; ++k) {
    TPercentRecord& p = global.percent[static_cast<std::size_t>(k - 1)];
    p.Value(k, 1) = 1100.0;  // mean 100 when game k is 1, else 0
    p.lower = 50;
    p.upper = 200;
    p.active = k == 2 ? 0 : 1;
    p.orLink = k == 1 || k == 3 ? 1 : 0;
  }
  global.globalPercentMinimum = 2;

  FilterSettings group = global;
  group.globalPercentMinimum = 0;
  for (auto& p : group.percent) {
    p.lower = 1000;  // the filters' own bounds play no part in a group
    p.upper = 2000;
  }
  for (auto& bounds : group.groups[0].percentBounds) {
    bounds = {Real48::FromDouble(50), Real48::FromDouble(200)};
  }
  group.groups[0].minHitPercent = group.groups[0].maxHitPercent = 2;

  for (const FilterSettings* f : {&global, &group}) {
    SCOPED_TRACE(f == &global ? "global" : "group");
    ExpectVerdicts(*f, RowsOfFiveSwitches(), [](const RowBytes& row) {
      return (GameIsOne(row, 1) || GameIsOne(row, 3) || GameIsOne(row, 4)) && GameIsOne(row, 5);
    });
  }
  EXPECT_EQ(PercentWalkCount(Row("11111222222"), global.percent, OwnBounds(global.percent)), 2);
  EXPECT_EQ(PercentWalkCount(Row("01000222222"), global.percent, OwnBounds(global.percent)), 0);
}

// Groups 1 and 2 linked, group 3 ending the chain, group 4 on its own: as filter groups, group
// g holding when game g is 1, and as sequence groups.
TEST(RowTest, HandWorkedOrChainOfGroups) {
  FilterSettings filterGroups;
  filterGroups.groups.clear();
  for (int g = 1; g <= 4; ++g) {
    TTippfiltertyp group;
    group.blocks = {Block({{g, 1}}, 1, 1)};
    group.minHitBlocks = group.maxHitBlocks = 1;
    group.orLink = g <= 2 ? 1 : 0;
    filterGroups.groups.push_back(group);
  }
  ExpectVerdicts(filterGroups, RowsOfFiveSwitches(), [](const RowBytes& row) {
    return (GameIsOne(row, 1) || GameIsOne(row, 2) || GameIsOne(row, 3)) && GameIsOne(row, 4);
  });

  // Sequence groups holding one sequence each: 11, 22 and 00 linked, 12 on its own.
  FilterSettings sequenceGroups;
  sequenceGroups.sequenceGroups.clear();
  const char* patterns[] = {"11", "22", "00", "12"};
  for (int g = 0; g < 4; ++g) {
    TSeqgruptyp group;
    group.sequences = {Sequence(patterns[g], 1, 9)};
    group.minHitSequences = group.maxHitSequences = 1;
    group.orLink = g <= 1 ? 1 : 0;
    sequenceGroups.sequenceGroups.push_back(group);
  }
  ExpectVerdicts(sequenceGroups, RowsOfSevenFreeGames(), [](const RowBytes& row) {
    return (Contains(row, "11") || Contains(row, "22") || Contains(row, "00")) &&
           Contains(row, "12");
  });
}

// Sequences 11 (linked), 00 (inactive, unlinked), 22 (linked), 10 ending the chain, 21 on its
// own, exactly two hits. Unlike a block, the inactive 00 does not end a chain that has held.
TEST(RowTest, HandWorkedOrChainOfSequences) {
  TSeqgruptyp group;
  group.sequences = {Sequence("11", 1, 9, 1), Sequence("00", 1, 9, 0, 0), Sequence("22", 1, 9, 1),
                     Sequence("10", 1, 9), Sequence("21", 1, 9)};
  group.minHitSequences = group.maxHitSequences = 2;
  FilterSettings f;
  f.sequenceGroups = {group};
  ExpectVerdicts(f, RowsOfSevenFreeGames(), [](const RowBytes& row) {
    return (Contains(row, "11") || Contains(row, "22") || Contains(row, "10")) &&
           Contains(row, "21");
  });
  EXPECT_EQ(SequenceGroupHits(Row("11221021020"), group), 2);
}

TEST(RowTest, SequenceRepetition) {
  EXPECT_EQ(SequenceRepeats(Row("10210210210"), false), 6);
  EXPECT_EQ(SequenceRepeats(Row("11111111111"), false), 8);
  EXPECT_EQ(SequenceRepeats(Row("02010111210"), false), 0);  // nine different windows
  EXPECT_EQ(SequenceRepeats(Row("02010111210"), true), 0);   // + (1, 0, 0) and (0, 0, 2)
  EXPECT_EQ(SequenceRepeats(Row("10211021102"), false), 5);
  EXPECT_EQ(SequenceRepeats(Row("10211021102"), true), 6);

  TSeqRepeatSettings onlyZero;
  onlyZero.on = true;
  onlyZero.allowed[0] = true;
  EXPECT_FALSE(SequenceRepetitionPass(Row("10210210210"), onlyZero));
  EXPECT_TRUE(SequenceRepetitionPass(Row("02010111210"), onlyZero));
  TSeqRepeatSettings fivePlus;
  fivePlus.on = true;
  fivePlus.allowed[5] = true;
  EXPECT_TRUE(SequenceRepetitionPass(Row("11111111111"), fivePlus));
  TSeqRepeatSettings noneAllowed;
  noneAllowed.on = true;
  EXPECT_FALSE(SequenceRepetitionPass(Row("02010111210"), noneAllowed));
  EXPECT_TRUE(SequenceRepetitionPass(Row("11111111111"), TSeqRepeatSettings{}));
}

TEST(RowTest, SignChangesAndTheCallersGuard) {
  EXPECT_EQ(SignChanges(Row("11002221111")), 3);
  EXPECT_EQ(SignChanges(Row("10101010101")), 10);
  FilterSettings f;
  f.signChange = {0, 9, 0, 10, 0};
  const auto alternating = Row("10101010101");
  EXPECT_TRUE(RowPassesFilters(alternating, f, CallerKind::FullSystemPass));  // mode 0
  EXPECT_FALSE(RowPassesFilters(alternating, f, CallerKind::FilterPass));     // max2 is not 0
  EXPECT_FALSE(RowPassesFilters(alternating, f, CallerKind::Other));
  f.signChange.mode = 1;
  EXPECT_FALSE(RowPassesFilters(alternating, f, CallerKind::FullSystemPass));
  f.signChange = {3, 4, 8, 10, 1};
  EXPECT_FALSE(SignChangePass(alternating, f.signChange));  // mode 1 tests window 1 alone
  f.signChange.mode = 2;
  EXPECT_TRUE(SignChangePass(alternating, f.signChange));
  f.signChange.max2 = 0;
  EXPECT_TRUE(RowPassesFilters(Row("11111111111"), f, CallerKind::FilterPass));  // not tested
}

TEST(RowTest, OddsProductAndBounds) {
  TPercentRecord odds = DefaultOddsRecord();
  odds.active = 1;
  EXPECT_TRUE(OddsPass(Row("10210210210"), odds));  // product 1.0 lies within 1 .. 1000000
  for (int g = 1; g <= 14; ++g) odds.Value(g, 1) = 2.0;
  odds.upper = 1000;
  EXPECT_EQ(OddsProduct(Row("11111111111"), odds), 2048.0);
  EXPECT_FALSE(OddsPass(Row("11111111111"), odds));
  EXPECT_TRUE(OddsPass(Row("11111111100"), odds));  // 512
  odds.upper = 512;
  EXPECT_TRUE(OddsPass(Row("11111111100"), odds));  // equal to the bound
  odds.active = 0;
  EXPECT_TRUE(OddsPass(Row("11111111111"), odds));
}

}  // namespace
}  // namespace sorvanta
