// Random and mutated bytes for every reader: each must accept or report, never crash, hang or
// read out of bounds (the test build runs under the address and undefined-behaviour checks).
// Whatever a reader accepts must write back to the very same bytes; whatever it refuses it
// reports by the file's name, leaving its output as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>

#include "core/files/byte_io.h"
#include "core/files/plan_set_format.h"
#include "core/files/record_codec.h"
#include "core/files/system_file.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/workspace.h"
#include "tests/core/files/random_settings.h"
#include "tests/system_support.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Mutate(Bytes bytes, std::mt19937& random) {
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    switch (random() % 4) {
      case 0:
        // Half the time a value a reader takes (a tip sign, a flag, a small count).
        if (!bytes.empty()) {
          bytes[random() % bytes.size()] =
              static_cast<std::uint8_t>(random() % 2 ? random() : random() % 3);
        }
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

// A refusal names the file, in its text or in its detail.
void ExpectNamed(const Status& s, const std::string& name) {
  EXPECT_TRUE(s.message().text.find(name) != std::string::npos ||
              s.message().detail.find(name) != std::string::npos)
      << s.message().text << " | " << s.message().detail;
}

Bytes PercentBytes(const std::vector<TPercentRecord>& records) {
  ByteWriter out;
  for (const auto& record : records) WritePercentRecord(out, record);
  return out.Take();
}

// How often each reader accepted and refused.
struct Tally {
  int accepted = 0;
  int refused = 0;
  void Count(bool ok) { (ok ? accepted : refused) += 1; }
};

TEST(ReaderFuzz, EveryParserAcceptsOrReports) {
  std::mt19937 random(20261212);
  // What the readers were handed before; a refusal must leave it so.
  TipPlanStream streamBefore(3, DefaultGameRecord());
  streamBefore[1][0] = 0x5A;
  std::vector<TTippfiltertyp> groupsBefore(2);
  groupsBefore[1].minHitBlocks = 12345;
  std::vector<TSeqgruptyp> seqsBefore(2);
  seqsBefore[1].reserved = 0x77;
  const std::vector<TPercentRecord> recordsBefore(7, DefaultOddsRecord());
  TPercentRecord singleBefore;
  singleBefore.values[0] = -777.0;
  const TipSystem systemBefore = test::System({"2101201201201"});

  Tally plans, groupFiles, seqFiles, oddsFiles, singles, signChanges, systems;
  for (int trial = 0; trial < 4000; ++trial) {
    const Valid valid = ValidFiles(random);
    const bool fresh = trial % 3 == 0;
    auto input = [&](const Bytes& base) {
      return fresh ? RandomBytes(random) : Mutate(base, random);
    };

    const Bytes planBytes = input(valid.plan);
    TipPlanStream stream = streamBefore;
    const Status plan = ParseTipPlanFile("fuzz.TTD", planBytes, stream);
    plans.Count(plan.ok());
    if (plan) {
      EXPECT_EQ(SerializeTipPlan(stream), planBytes);
      TipPlan tips;
      int games = 0;
      ApplyRecordsToPlan(stream, tips, games);
      EXPECT_TRUE(IsValidGameCount(games));
    } else {
      ExpectNamed(plan, "fuzz.TTD");
      EXPECT_EQ(stream, streamBefore);
    }

    const Bytes groupBytes = input(valid.groups);
    std::vector<TTippfiltertyp> groups = groupsBefore;
    const Status group = ParseFilterGroupFile("fuzz.TbD", groupBytes, groups);
    groupFiles.Count(group.ok());
    if (group) {
      EXPECT_EQ(SerializeFilterGroups(groups), groupBytes);
    } else {
      ExpectNamed(group, "fuzz.TbD");
      EXPECT_EQ(groups, groupsBefore);
    }

    const Bytes seqBytes = input(valid.sequences);
    std::vector<TSeqgruptyp> seqs = seqsBefore;
    const Status seq = ParseSequenceFile("fuzz.seq", seqBytes, seqs);
    seqFiles.Count(seq.ok());
    if (seq) {
      EXPECT_EQ(SerializeSequenceGroups(seqs), seqBytes);
      for (const auto& g : seqs) {
        for (const auto& q : g.sequences) EXPECT_LE(q.length, 9);
      }
    } else {
      ExpectNamed(seq, "fuzz.seq");
      EXPECT_EQ(seqs, seqsBefore);
    }

    // Up to six whole records are read; what follows the sixth is not looked at.
    const Bytes oddsBytes = input(valid.odds);
    std::vector<TPercentRecord> records = recordsBefore;
    const Status odds = ParseOddsPercentFile("fuzz.blD", oddsBytes, records);
    oddsFiles.Count(odds.ok());
    if (odds) {
      ASSERT_LE(records.size(), 6u);
      const Bytes read = PercentBytes(records);
      EXPECT_TRUE(oddsBytes.size() == read.size() || records.size() == 6u);
      EXPECT_TRUE(std::equal(read.begin(), read.end(), oddsBytes.begin()));
    } else {
      ExpectNamed(odds, "fuzz.blD");
      EXPECT_EQ(records, recordsBefore);
    }

    const Bytes singleBytes = input(valid.odds);
    TPercentRecord single = singleBefore;
    const Status percent = ParsePercentRecordFile("fuzz.PRZ", singleBytes, single);
    singles.Count(percent.ok());
    if (percent) {
      const Bytes read = PercentBytes({single});
      EXPECT_TRUE(std::equal(read.begin(), read.end(), singleBytes.begin()));
    } else {
      ExpectNamed(percent, "fuzz.PRZ");
      EXPECT_EQ(single, singleBefore);
    }

    const Bytes signBytes = input(Bytes{3, 9, 1, 8, 2, 4, 1, 0, 1, 0, 1, 0, 1, 1});
    SignChangeFileContent content;
    content.head = {7, 7, 7, 7, 7};
    const Status sign = ParseSignChangeFile("fuzz.tzw", signBytes, content);
    signChanges.Count(sign.ok());
    if (sign) {
      EXPECT_TRUE(std::equal(content.head.begin(), content.head.end(), signBytes.begin()));
      EXPECT_EQ(content.percentMinimum.has_value(), signBytes.size() > 5);
      ASSERT_EQ(content.repeat.has_value(), signBytes.size() > 6);
      if (content.repeat) {
        EXPECT_EQ(content.repeat->on, signBytes[6] == 1);
        EXPECT_EQ(content.repeat->cyclic, signBytes[13] == 1);
      }
    } else {
      ExpectNamed(sign, "fuzz.tzw");
      EXPECT_EQ(content.head, (std::array<std::uint8_t, 5>{7, 7, 7, 7, 7}));
      EXPECT_FALSE(content.percentMinimum);
      EXPECT_FALSE(content.repeat);
    }

    const int games = 11 + static_cast<int>(random() % 4);
    Bytes rows(static_cast<std::size_t>(games) * (1 + random() % 30));
    for (auto& sign : rows) sign = static_cast<std::uint8_t>(random() % 3);
    TipSystem system = systemBefore;
    const Bytes systemBytes = input(rows);
    const Status read = ParseSystemFile("fuzz.prd", systemBytes, games, system);
    systems.Count(read.ok());
    if (read) {
      EXPECT_EQ(system.Bytes(), systemBytes);
      for (auto b : system.Bytes()) EXPECT_LE(b, 2);
    } else {
      ExpectNamed(read, "fuzz.prd");
      EXPECT_EQ(system, systemBefore);
    }
  }
  // Inputs that are all refused at the first check test nothing behind it: each reader must
  // take a fair share of them (about twice these floors with this seed) and refuse some. A
  // system file has no slack at all, so few of its inputs survive.
  const struct {
    const char* what;
    const Tally& tally;
    int floor;
  } tallies[] = {{"tip plan", plans, 300},
                 {"filter groups", groupFiles, 300},
                 {"sequences", seqFiles, 250},
                 {"odds", oddsFiles, 800},
                 {"percent record", singles, 1500},
                 {"tip-sign change", signChanges, 1400},
                 {"system", systems, 80}};
  for (const auto& t : tallies) {
    EXPECT_GE(t.tally.accepted, t.floor) << t.what;
    EXPECT_GE(t.tally.refused, 200) << t.what;
  }
}

// Everything the opening of a set can change.
struct Opened {
  int gameCount;
  TipPlan plan;
  TipPlanStream planStream;
  std::vector<TTippfiltertyp> groups;
  std::vector<TSeqgruptyp> sequenceGroups;
  TPercentRecord odds;
  std::array<TPercentRecord, kPercentFilterCount> percent;
  std::int32_t globalPercentMinimum;
  TSeqRepeatSettings seqRepeat;
  TSignChangeSettings signChange;
  bool signChangeOr;
  std::string planFile, groupFile, oddsFile, title;
  friend bool operator==(const Opened&, const Opened&) = default;
};

Opened WhatWasOpened(const Workspace& ws) {
  const FilterSettings& f = ws.filters;
  return {ws.gameCount,
          ws.plan,
          ws.planStream,
          f.groups,
          f.sequenceGroups,
          f.odds,
          f.percent,
          f.globalPercentMinimum,
          f.seqRepeat,
          f.signChange,
          f.signChangeOr,
          ws.files.plan,
          ws.files.filterGroups,
          ws.files.oddsPercent,
          ws.planTitle};
}

// The whole opening, with damaged files on disk: either it succeeds, or it names the damaged file
// and applies nothing of it or of the files after it (the workspace holds what it holds when
// that file cannot be read at all); the workspace stays consistent either way.
TEST(ReaderFuzz, OpeningDamagedSetsLeavesAConsistentWorkspace) {
  std::mt19937 random(4711);
  test::TempDir dir;
  Tally opened;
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
    opened.Count(s.ok());
    if (!s) {
      EXPECT_NE(s.message().text.find(victim), std::string::npos) << s.message().text;
      std::filesystem::remove(victim);
      std::filesystem::create_directory(victim);
      Workspace unread;
      EXPECT_FALSE(OpenPlanSet(unread, dir.File("f.TTD")));
      EXPECT_TRUE(WhatWasOpened(ws) == WhatWasOpened(unread)) << "trial " << trial << " " << victim;
      std::filesystem::remove(victim);
    }
    EXPECT_FALSE(ws.filters.groups.empty());
    EXPECT_FALSE(ws.filters.sequenceGroups.empty());
    EXPECT_TRUE(IsValidGameCount(ws.gameCount));
    EXPECT_LT(ws.filters.currentGroup, ws.filters.groups.size());
    EXPECT_LT(ws.filters.currentSequenceGroup, ws.filters.sequenceGroups.size());
  }
  // About a third of the damaged sets still open.
  EXPECT_GE(opened.accepted, 50);
  EXPECT_GE(opened.refused, 100);
}

}  // namespace
}  // namespace sorvanta
