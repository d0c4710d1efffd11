// Random and mutated bytes for every reader: each must accept or report, never crash, hang or
// read out of bounds (the test build runs under the address and undefined-behaviour checks).
// Whatever a reader accepts must write back to the very same bytes.

#include <gtest/gtest.h>

#include <random>

#include "core/files/plan_set_format.h"
#include "core/files/system_file.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/workspace.h"
#include "tests/core/files/random_settings.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Mutate(Bytes bytes, std::mt19937& random) {
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    switch (random() % 4) {
      case 0:
        if (!bytes.empty()) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        break;
      case 1:
        if (!bytes.empty()) bytes.resize(random() % bytes.size());
        break;
      case 2:
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(random() % (bytes.size() + 1)),
                     static_cast<std::uint8_t>(random()));
        break;
      default:
        // Counts are the dangerous fields: put an extreme one at a four-byte boundary.
        if (bytes.size() >= 4) {
          const std::size_t at = (random() % (bytes.size() / 4)) * 4;
          const std::uint32_t v = random() % 2 ? 0x7FFFFFFFu : 0x80000000u | random();
          for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    }
  }
  return bytes;
}

Bytes RandomBytes(std::mt19937& random) {
  Bytes bytes(random() % 3000);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

struct Valid {
  Bytes plan, groups, sequences, odds;
};

Valid ValidFiles(std::mt19937& random) {
  const FilterSettings f = test::RandomFilterSettings(random);
  TipPlanStream stream(11 + random() % 4, DefaultGameRecord());
  return {SerializeTipPlan(stream), SerializeFilterGroups(f.groups),
          SerializeSequenceGroups(f.sequenceGroups), SerializeOddsPercent(f.odds, f.percent)};
}

TEST(ReaderFuzz, EveryParserAcceptsOrReports) {
  std::mt19937 random(20261212);
  for (int trial = 0; trial < 4000; ++trial) {
    const Valid valid = ValidFiles(random);
    const bool fresh = trial % 3 == 0;
    auto input = [&](const Bytes& base) {
      return fresh ? RandomBytes(random) : Mutate(base, random);
    };

    const Bytes planBytes = input(valid.plan);
    TipPlanStream stream;
    if (ParseTipPlanFile("f", planBytes, stream)) {
      EXPECT_EQ(SerializeTipPlan(stream), planBytes);
      TipPlan plan;
      int games = 0;
      ApplyRecordsToPlan(stream, plan, games);
      EXPECT_TRUE(IsValidGameCount(games));
    }

    const Bytes groupBytes = input(valid.groups);
    std::vector<TTippfiltertyp> groups;
    if (ParseFilterGroupFile("f", groupBytes, groups)) {
      EXPECT_EQ(SerializeFilterGroups(groups), groupBytes);
    }

    const Bytes seqBytes = input(valid.sequences);
    std::vector<TSeqgruptyp> seqs;
    if (ParseSequenceFile("f", seqBytes, seqs)) {
      EXPECT_EQ(SerializeSequenceGroups(seqs), seqBytes);
      for (const auto& g : seqs) {
        for (const auto& s : g.sequences) EXPECT_LE(s.length, 9);
      }
    }

    const Bytes oddsBytes = input(valid.odds);
    std::vector<TPercentRecord> records;
    if (ParseOddsPercentFile("f", oddsBytes, records)) {
      EXPECT_LE(records.size(), 6u);
    }

    TPercentRecord single;
    (void)ParsePercentRecordFile("f", input(valid.odds), single);

    SignChangeFileContent content;
    (void)ParseSignChangeFile("f", input(Bytes(14, 1)), content);

    TipSystem system;
    const Bytes systemBytes = input(Bytes(13 * 20, 1));
    if (ParseSystemFile("f", systemBytes, 11 + static_cast<int>(random() % 4), system)) {
      EXPECT_EQ(system.Bytes(), systemBytes);
      for (auto b : system.Bytes()) EXPECT_LE(b, 2);
    }
  }
}

// The whole opening, with damaged files on disk: either it succeeds or it reports, and the
// workspace stays consistent (groups never empty, the plan within 11..14 games).
TEST(ReaderFuzz, OpeningDamagedSetsLeavesAConsistentWorkspace) {
  std::mt19937 random(4711);
  test::TempDir dir;
  for (int trial = 0; trial < 300; ++trial) {
    Workspace saved;
    NewPlan(saved);
    saved.filters = test::RandomFilterSettings(random);
    ASSERT_TRUE(SavePlanSetAs(saved, dir.File("f.TTD")));
    const char* names[] = {"f.TTD", "f.TbD", "f.blD", "f.seq", "f.tzw"};
    const std::string victim = dir.File(names[random() % 5]);
    test::WriteAll(victim, Mutate(test::ReadAll(victim), random));

    Workspace ws;
    const Status s = OpenPlanSet(ws, dir.File("f.TTD"));
    if (!s) {
      EXPECT_FALSE(s.message().text.empty());
    }
    EXPECT_FALSE(ws.filters.groups.empty());
    EXPECT_FALSE(ws.filters.sequenceGroups.empty());
    EXPECT_TRUE(IsValidGameCount(ws.gameCount));
    EXPECT_LT(ws.filters.currentGroup, ws.filters.groups.size());
    EXPECT_LT(ws.filters.currentSequenceGroup, ws.filters.sequenceGroups.size());
  }
}

}  // namespace
}  // namespace sorvanta
