/*
 * Loads, saves, compares and creates the five files of a tip plan set for a Workspace. Each file
 * is read through ReadFileBytes, capped in size where the format allows, and written through
 * WriteFileAtomically. The loaders fill the workspace step by step and return at the first failing
 * file, so after a failure the workspace holds what was loaded before it. Saving writes the files
 * one after another in a fixed order and clears the modified flag only when all of them succeeded.
 */
#include "core/files/plan_set_io.h"

#include <algorithm>
#include <vector>

#include "core/files/coupon_settings.h"
#include "core/files/file_access.h"
#include "core/files/plan_set_format.h"
#include "core/filters/group_lists.h"
#include "core/texts.h"
#include "core/workspace.h"

namespace sorvanta {

namespace {

Message BadNameMessage(const std::string& base) {
  return FileErrorMessage(base, texts::kBadPlanName);
}

Status ReadPlanFile(const std::string& path, TipPlanStream& stream) {
  std::vector<std::uint8_t> bytes;
  // Reading one byte more than the largest plan tells an overlong file from a full one without
  // reading all of it; FileSize then gives the real length for the message, and a -1 from a
  // vanished file is taken as 0.
  if (Status s = ReadFileBytes(path, bytes, kMaxPlanFileSize + 1); !s) return s;
  if (bytes.size() > kMaxPlanFileSize) {
    // Too long to be a plan; name the problem by the whole length.
    const auto size = static_cast<unsigned long long>(std::max(FileSize(path), 0LL));
    return Status::Fail(DamagedFileMessage(path, TipPlanLengthProblem(size).value_or("")));
  }
  return ParseTipPlanFile(path, bytes, stream);
}

Status ReadOddsPercentRecords(const std::string& path, std::vector<TPercentRecord>& records) {
  std::vector<std::uint8_t> bytes;
  // Six records are all ParseOddsPercentFile keeps, so reading further would only fetch bytes it
  // ignores.
  if (Status s = ReadFileBytes(path, bytes, 6 * 356); !s) return s;
  return ParseOddsPercentFile(path, bytes, records);
}

// Record 0 goes to the odds and record i to percent filter i; filters without a record in the file
// keep their current values. The parser returns at most 1 + kPercentFilterCount records, which
// keeps i - 1 inside percent.
void ApplyOddsPercentRecords(FilterSettings& filters, const std::vector<TPercentRecord>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i == 0) {
      filters.odds = records[0];
    } else {
      filters.percent[i - 1] = records[i];
    }
  }
}

Status ReadGroupsFile(const std::string& path, std::vector<TTippfiltertyp>& groups) {
  std::vector<std::uint8_t> bytes;
  if (Status s = ReadFileBytes(path, bytes); !s) return s;
  return ParseFilterGroupFile(path, bytes, groups);
}

Status ReadSequencesFile(const std::string& path, std::vector<TSeqgruptyp>& groups) {
  std::vector<std::uint8_t> bytes;
  if (Status s = ReadFileBytes(path, bytes); !s) return s;
  return ParseSequenceFile(path, bytes, groups);
}

Status ReadSignChangeFile(const std::string& path, SignChangeFileContent& content) {
  std::vector<std::uint8_t> bytes;
  // Reading stops at 14 bytes, so anything after the settings never reaches the parser.
  if (Status s = ReadFileBytes(path, bytes, kSignChangeFileSize); !s) return s;
  return ParseSignChangeFile(path, bytes, content);
}

// Bytes after the fourteenth of an existing tip-sign change file belong to someone else.
Status WriteSignChangeFile(const std::string& path, const FilterSettings& filters) {
  std::vector<std::uint8_t> bytes;
  // An existing file that cannot be read stops the save rather than being overwritten, which keeps
  // its tail; a missing or shorter file is padded with zeros to 14 bytes before the settings go
  // over its start.
  if (FileExists(path)) {
    if (Status s = ReadFileBytes(path, bytes); !s) return s;
  }
  if (bytes.size() < kSignChangeFileSize) bytes.resize(kSignChangeFileSize);
  const auto head = SerializeSignChange(filters);
  std::copy(head.begin(), head.end(), bytes.begin());
  return WriteFileAtomically(path, bytes);
}

}  // namespace

Status OpenPlanSet(Workspace& ws, const std::string& base) {
  // The base must already have a three-letter extension; unlike SavePlanSetAs, no ".TTD" is added
  // here.
  const auto names = DerivePlanSetNames(base);
  if (!names) return Status::Fail(BadNameMessage(base));
  FilterSettings& filters = ws.filters;

  // Groups, sequence groups and percent filters are reset before anything is read; the odds record
  // is not reset, so it keeps its value when the odds file is missing or empty.
  ResetFilterGroups(filters);
  ResetSequenceGroups(filters);
  for (auto& record : filters.percent) ResetPercentRecord(record);
  RecountActivePercent(filters);

  // The names are recorded before the plan is read, so they already name the new set if a later
  // read fails.
  ws.files.plan = names->plan;
  ws.files.filterGroups = names->filterGroups;
  ws.files.oddsPercent = names->oddsPercent;

  TipPlanStream stream;
  if (Status s = ReadPlanFile(names->plan, stream); !s) return s;
  ApplyLoadedPlan(ws, std::move(stream), names->plan);
  // centralMax follows the game count that ApplyLoadedPlan set from the loaded plan.
  ws.centralMax = ws.gameCount;

  std::vector<TTippfiltertyp> groups;
  if (Status s = ReadGroupsFile(names->filterGroups, groups); !s) return s;
  // An empty groups file still leaves one group to work in, and the last group becomes the current
  // one; sequence groups below follow the same rule.
  if (groups.empty()) groups.emplace_back();
  for (auto& group : groups) RebuildBlockList(group);
  filters.groups = std::move(groups);
  filters.currentGroup = filters.groups.size() - 1;

  std::vector<TSeqgruptyp> sequenceGroups;
  if (Status s = ReadSequencesFile(names->sequences, sequenceGroups); !s) return s;
  if (sequenceGroups.empty()) sequenceGroups.emplace_back();
  for (auto& group : sequenceGroups) RebuildSequenceList(group);
  filters.sequenceGroups = std::move(sequenceGroups);
  filters.currentSequenceGroup = filters.sequenceGroups.size() - 1;

  // A missing odds file is created empty instead of failing and then changes nothing; the other
  // four files must exist.
  if (!FileExists(names->oddsPercent)) {
    if (Status s = CreateEmptyFileIfMissing(names->oddsPercent); !s) return s;
  } else {
    std::vector<TPercentRecord> records;
    if (Status s = ReadOddsPercentRecords(names->oddsPercent, records); !s) return s;
    ApplyOddsPercentRecords(filters, records);
  }
  RecountActivePercent(filters);

  SignChangeFileContent content;
  if (Status s = ReadSignChangeFile(names->signChange, content); !s) return s;
  // The repeat settings change only when the file holds all 14 bytes, while bytes 0 to 4 always
  // apply.
  if (content.repeat) filters.seqRepeat = *content.repeat;
  filters.signChange.min1 = content.head[0];
  filters.signChange.max1 = content.head[1];
  filters.signChange.min2 = content.head[2];
  filters.signChange.max2 = content.head[3];
  filters.signChange.mode = content.head[4];
  // Byte 4 serves as both the mode and the or-box, which is on only for the value 1.
  filters.signChangeOr = content.head[4] == 1;

  // The stored "k of N" survives unless it asks for more filters than are on.
  const int n = RecountActivePercent(filters);
  // Example: a stored minimum of 3 with two percent filters on is refused and the previous minimum
  // stays; with three or more on it is taken.
  if (content.percentMinimum && *content.percentMinimum <= n) {
    filters.globalPercentMinimum = *content.percentMinimum;
  }
  return Status::Ok();
}

Status SavePlanSetAs(Workspace& ws, const std::string& base) {
  // A name typed without an extension, such as "woche", is saved as "woche.TTD" together with the
  // files derived from it.
  const auto names = DerivePlanSetNames(WithPlanExtension(base));
  if (!names) return Status::Fail(BadNameMessage(base));
  // A plan file holds one record per game, even when the stream was never filled (a start
  // without a work plan).
  ResizePlanStream(ws.planStream, ws.gameCount);
  StorePlanInRecords(ws.plan, ws.planStream);
  ws.files.plan = names->plan;
  ws.files.filterGroups = names->filterGroups;

  // The files are written in this order, and the first failure returns at once: files written
  // before it are already replaced and modified stays set. The odds file's name is recorded only
  // after the groups file is written.
  if (Status s = WriteFileAtomically(names->plan, SerializeTipPlan(ws.planStream)); !s) return s;
  if (Status s =
          WriteFileAtomically(names->sequences, SerializeSequenceGroups(ws.filters.sequenceGroups));
      !s) {
    return s;
  }
  if (Status s = WriteSignChangeFile(names->signChange, ws.filters); !s) return s;
  if (Status s = WriteFileAtomically(names->filterGroups, SerializeFilterGroups(ws.filters.groups));
      !s) {
    return s;
  }
  ws.files.oddsPercent = names->oddsPercent;
  if (Status s = WriteFileAtomically(names->oddsPercent,
                                     SerializeOddsPercent(ws.filters.odds, ws.filters.percent));
      !s) {
    return s;
  }
  ws.modified = false;
  return Status::Ok();
}

SaveOutcome SavePlanSet(Workspace& ws, Status& status) {
  // An unnamed plan is not written: the status is Ok, and NeedsName tells the caller to get a name
  // and call SavePlanSetAs.
  if (ws.files.plan == texts::kNewPlanName) {
    status = Status::Ok();
    return SaveOutcome::NeedsName;
  }
  status = SavePlanSetAs(ws, ws.files.plan);
  return status ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool PlanSetChanged(Workspace& ws) {
  // Copies the plan into the stream first, so both the comparison and a later save see the current
  // plan.
  StorePlanInRecords(ws.plan, ws.planStream);
  if (ws.files.plan == texts::kNewPlanName || ws.modified) return true;
  // A length that differs from the stream's, or -1 for a missing file, counts as a change before
  // any bytes are read.
  if (FileSize(ws.files.plan) != static_cast<long long>(ws.planStream.size() * kGameRecordSize)) {
    return true;
  }
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(ws.files.plan, bytes, kMaxPlanFileSize + 1)) return true;
  for (std::size_t k = 0; k < ws.planStream.size(); ++k) {
    TGameRecord stored{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(k * kGameRecordSize), kGameRecordSize,
                stored.begin());
    const TGameTips before = EntriesOf(stored);
    const TGameTips now = EntriesOf(ws.planStream[k]);
    // Only the tendency of each of the three signs is compared; other differences in a game record
    // do not count as a change.
    for (TipSign sign = 0; sign < 3; ++sign) {
      if (before.EntryOf(sign).tendency != now.EntryOf(sign).tendency) return true;
    }
  }
  return false;
}

Status LoadStartupFiles(Workspace& ws) {
  int stored = 0;
  if (Status s = ReadStoredRowsPerCoupon(ws.files.couponSettings, stored); !s) return s;
  // A stored rows-per-coupon value outside the valid range is ignored and the current value stays.
  if (IsValidRowsPerCoupon(stored)) ws.rowsPerCoupon = stored;

  TipPlanStream stream;
  if (Status s = ReadPlanFile(ws.files.plan, stream); !s) return s;
  ApplyLoadedPlan(ws, std::move(stream), ws.files.plan);

  std::vector<TPercentRecord> records;
  // Unlike OpenPlanSet, this requires the odds file to exist.
  if (Status s = ReadOddsPercentRecords(ws.files.oddsPercent, records); !s) return s;
  ApplyOddsPercentRecords(ws.filters, records);
  RecountActivePercent(ws.filters);

  ws.ClearSystem();
  return Status::Ok();
}

Status ReadPercentRecordFile(const std::string& path, TPercentRecord& record) {
  std::vector<std::uint8_t> bytes;
  if (Status s = ReadFileBytes(path, bytes, 356); !s) return s;
  return ParsePercentRecordFile(path, bytes, record);
}

Status CreateDefaultWorkFiles(const std::string& dataDir) {
  const FileNames names = WorkFileNames(dataDir);
  // Only missing work files are created, and existing ones are left alone, so a folder that is
  // partly filled gets only what it lacks.
  if (!FileExists(names.couponSettings)) {
    if (Status s = CreateDefaultCouponSettings(names.couponSettings); !s) return s;
  }
  // An empty plan of 11 games with the filter settings of "Neu".
  Workspace fresh(dataDir);
  NewPlan(fresh);
  const auto setNames = DerivePlanSetNames(names.plan);
  if (!setNames) return Status::Fail(BadNameMessage(names.plan));
  // Item holds a reference to a name in setNames, which outlives the array.
  struct Item {
    const std::string& path;
    std::vector<std::uint8_t> bytes;
  };
  // All five files are serialized up front, even if none of them ends up being written.
  const auto signChange = SerializeSignChange(fresh.filters);
  const Item items[] = {
      {setNames->plan, SerializeTipPlan(fresh.planStream)},
      {setNames->sequences, SerializeSequenceGroups(fresh.filters.sequenceGroups)},
      {setNames->signChange, std::vector<std::uint8_t>(signChange.begin(), signChange.end())},
      {setNames->filterGroups, SerializeFilterGroups(fresh.filters.groups)},
      {setNames->oddsPercent, SerializeOddsPercent(fresh.filters.odds, fresh.filters.percent)},
  };
  for (const auto& item : items) {
    if (FileExists(item.path)) continue;
    if (Status s = WriteFileAtomically(item.path, item.bytes); !s) return s;
  }
  return Status::Ok();
}

}  // namespace sorvanta
