#include "core/workspace/plan_set_commands.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/files/coupon_settings.h"
#include "core/files/file_access.h"
#include "core/files/plan_set_format.h"
#include "core/files/record_codec.h"
#include "core/filters/group_lists.h"
#include "core/texts.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

namespace {

Message BadNameMessage(const std::string& base) {
  return FileErrorMessage(base, texts::kBadPlanName);
}

Status ReadPlanFile(const std::string& path, TipPlanStream& stream) {
  std::vector<std::uint8_t> bytes;
  if (Status s = ReadFileBytes(path, bytes, kMaxPlanFileSize + 1); !s) return s;
  if (bytes.size() > kMaxPlanFileSize) {
    // Too long to be a plan; name the problem by the whole length.
    const auto size = static_cast<unsigned long long>(std::max(FileSize(path), 0LL));
    return Status::Fail(DamagedFileMessage(path, TipPlanLengthProblem(size).value_or("")));
  }
  return ParseTipPlanFile(path, bytes, stream);
}

// Reads at most maxBytes of the file and hands them to the parser; nothing is applied here.
template <class Parse, class Out>
Status ReadAndParse(const std::string& path, std::size_t maxBytes, Parse parse, Out& out) {
  std::vector<std::uint8_t> bytes;
  if (Status s = ReadFileBytes(path, bytes, maxBytes); !s) return s;
  return parse(path, bytes, out);
}

// Filter group and sequence files hold as many records as the user made; a file this large is
// none of them, and reading it whole would only exhaust the memory.
constexpr std::size_t kMaxGroupFileSize = std::size_t{16} << 20;

// Reads a file of many records whole, refusing one beyond the limit as damage.
template <class Parse, class Out>
Status ReadRecordFile(const std::string& path, Parse parse, Out& out) {
  std::vector<std::uint8_t> bytes;
  if (Status s = ReadFileBytes(path, bytes, kMaxGroupFileSize + 1); !s) return s;
  if (bytes.size() > kMaxGroupFileSize) {
    return Status::Fail(
        DamagedFileMessage(path, "Sie ist größer als " + std::to_string(kMaxGroupFileSize >> 20) +
                                     " MB; so groß wird keine Datei eines Tippplans."));
  }
  return parse(path, bytes, out);
}

Status ReadOddsPercentRecords(const std::string& path, std::vector<TPercentRecord>& records) {
  return ReadAndParse(path, (1 + kPercentFilterCount) * kPercentRecordSize, ParseOddsPercentFile,
                      records);
}

void ApplyOddsPercentRecords(FilterSettings& filters, const std::vector<TPercentRecord>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i == 0) {
      filters.odds = records[0];
    } else {
      filters.percent[i - 1] = records[i];
    }
  }
}

// Bytes after the fourteenth of an existing tip-sign change file belong to someone else.
Status SignChangeFileBytes(const std::string& path, const FilterSettings& filters,
                           std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  if (FileExists(path)) {
    if (Status s = ReadFileBytes(path, bytes); !s) return s;
  }
  if (bytes.size() < kSignChangeFileSize) bytes.resize(kSignChangeFileSize);
  const auto head = SerializeSignChange(filters);
  std::copy(head.begin(), head.end(), bytes.begin());
  return Status::Ok();
}

// The five files of a set in the order "speichern unter" writes them.
enum class SetFile { Plan, Sequences, SignChange, FilterGroups, OddsPercent };
constexpr SetFile kWriteOrder[] = {SetFile::Plan, SetFile::Sequences, SetFile::SignChange,
                                   SetFile::FilterGroups, SetFile::OddsPercent};

const std::string& PathOf(const PlanSetNames& names, SetFile file) {
  switch (file) {
    case SetFile::Plan:
      return names.plan;
    case SetFile::Sequences:
      return names.sequences;
    case SetFile::SignChange:
      return names.signChange;
    case SetFile::FilterGroups:
      return names.filterGroups;
    case SetFile::OddsPercent:
      break;
  }
  return names.oddsPercent;
}

// What one file of the set holds for the workspace.
Status SetFileBytes(const PlanSetNames& names, SetFile file, const Workspace& ws,
                    std::vector<std::uint8_t>& bytes) {
  const FilterSettings& f = ws.filters;
  switch (file) {
    case SetFile::Plan:
      bytes = SerializeTipPlan(ws.planStream);
      return Status::Ok();
    case SetFile::Sequences:
      bytes = SerializeSequenceGroups(f.sequenceGroups);
      return Status::Ok();
    case SetFile::SignChange:
      return SignChangeFileBytes(PathOf(names, file), f, bytes);
    case SetFile::FilterGroups:
      bytes = SerializeFilterGroups(f.groups);
      return Status::Ok();
    case SetFile::OddsPercent:
      break;
  }
  bytes = SerializeOddsPercent(f.odds, f.percent);
  return Status::Ok();
}

Status WriteSetFile(const PlanSetNames& names, SetFile file, const Workspace& ws) {
  std::vector<std::uint8_t> bytes;
  if (Status s = SetFileBytes(names, file, ws, bytes); !s) return s;
  return WriteFileAtomically(PathOf(names, file), bytes);
}

// Reads one file of a set without applying anything: can the program use it?
Status CheckSetFile(const PlanSetNames& names, SetFile file) {
  const std::string& path = PathOf(names, file);
  switch (file) {
    case SetFile::Plan: {
      TipPlanStream stream;
      return ReadPlanFile(path, stream);
    }
    case SetFile::Sequences: {
      std::vector<TSeqgruptyp> groups;
      return ReadRecordFile(path, ParseSequenceFile, groups);
    }
    case SetFile::SignChange: {
      SignChangeFileContent content;
      return ReadAndParse(path, kSignChangeFileSize, ParseSignChangeFile, content);
    }
    case SetFile::FilterGroups: {
      std::vector<TTippfiltertyp> groups;
      return ReadRecordFile(path, ParseFilterGroupFile, groups);
    }
    case SetFile::OddsPercent:
      break;
  }
  std::vector<TPercentRecord> records;
  return ReadOddsPercentRecords(path, records);
}

// Several failures in one box: each file's message on a line of its own.
Message JoinedMessage(const std::vector<Message>& failures) {
  Message joined = failures.front();
  for (std::size_t i = 1; i < failures.size(); ++i) joined.text += "\n" + failures[i].text;
  return joined;
}

Status ReadPlanSet(Workspace& ws, const PlanSetNames& names, MissingOddsFile missing);
Status WritePlanSet(Workspace& ws, const std::string& base);

}  // namespace

Outcome OpenPlanSet(Workspace& ws, const std::string& base, MissingOddsFile missing) {
  const auto names = DerivePlanSetNames(base);
  if (!names) return Outcome::Of(Touched::None, Status::Fail(BadNameMessage(base)));
  const Status status = ReadPlanSet(ws, *names, missing);
  // A set read only in part must not be written back under its name unasked: the files that
  // were never read would become defaults. Saving asks for a name instead.
  if (!status) SetPlanUnnamed(ws);
  return Outcome::Of(Touched::Everything, status);
}

namespace {

Status ReadPlanSet(Workspace& ws, const PlanSetNames& names, MissingOddsFile missing) {
  FilterSettings& filters = ws.filters;

  ResetFilterGroups(filters);
  ResetSequenceGroups(filters);
  for (auto& record : filters.percent) ResetPercentRecord(record);
  RecountActivePercent(filters);

  SetPlanFileName(ws, names.plan);
  ws.files.filterGroups = names.filterGroups;
  ws.files.oddsPercent = names.oddsPercent;

  TipPlanStream stream;
  if (Status s = ReadPlanFile(names.plan, stream); !s) return s;
  ApplyLoadedPlan(ws, std::move(stream), names.plan);
  ws.centralMax = ws.gameCount;

  std::vector<TTippfiltertyp> groups;
  if (Status s = ReadRecordFile(names.filterGroups, ParseFilterGroupFile, groups); !s) return s;
  if (groups.empty()) groups.emplace_back();
  for (auto& group : groups) RebuildBlockList(group);
  filters.groups = std::move(groups);
  filters.currentGroup = filters.groups.size() - 1;

  std::vector<TSeqgruptyp> sequenceGroups;
  if (Status s = ReadRecordFile(names.sequences, ParseSequenceFile, sequenceGroups); !s) return s;
  if (sequenceGroups.empty()) sequenceGroups.emplace_back();
  for (auto& group : sequenceGroups) RebuildSequenceList(group);
  filters.sequenceGroups = std::move(sequenceGroups);
  filters.currentSequenceGroup = filters.sequenceGroups.size() - 1;

  if (!FileExists(names.oddsPercent)) {
    // The window creates the missing file where it can and carries on where it cannot; a
    // command that only reads creates nothing.
    if (missing == MissingOddsFile::Create) (void)CreateEmptyFileIfMissing(names.oddsPercent);
  } else {
    std::vector<TPercentRecord> records;
    if (Status s = ReadOddsPercentRecords(names.oddsPercent, records); !s) return s;
    ApplyOddsPercentRecords(filters, records);
  }
  RecountActivePercent(filters);

  SignChangeFileContent content;
  if (Status s = ReadAndParse(names.signChange, kSignChangeFileSize, ParseSignChangeFile, content);
      !s) {
    return s;
  }
  if (content.repeat) filters.seqRepeat = *content.repeat;
  filters.signChange.min1 = content.head[0];
  filters.signChange.max1 = content.head[1];
  filters.signChange.min2 = content.head[2];
  filters.signChange.max2 = content.head[3];
  filters.signChange.mode = content.head[4];
  filters.signChangeOr = content.head[4] == 1;

  // The stored "k of N" survives unless it asks for more filters than are on.
  const int n = RecountActivePercent(filters);
  if (content.percentMinimum && *content.percentMinimum <= n) {
    filters.globalPercentMinimum = *content.percentMinimum;
  }
  return Status::Ok();
}

}  // namespace

Outcome SavePlanSetAs(Workspace& ws, const std::string& base) {
  return Outcome::Of(Touched::Files, WritePlanSet(ws, base));
}

namespace {

Status WritePlanSet(Workspace& ws, const std::string& base) {
  const auto names = DerivePlanSetNames(WithPlanExtension(base));
  if (!names) return Status::Fail(BadNameMessage(base));
  // A plan file holds one record per game, even when the stream was never filled (a start
  // without a work plan).
  ResizePlanStream(ws.planStream, ws.gameCount);
  StorePlanInRecords(ws.plan, ws.planStream);

  // All five files are written aside first and put in place only when every one was written:
  // a save that fails leaves the old set and the workspace's names as they were.
  std::array<ReplacementFile, std::size(kWriteOrder)> written;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const SetFile file = kWriteOrder[i];
    std::vector<std::uint8_t> bytes;
    if (Status s = SetFileBytes(*names, file, ws, bytes); !s) return s;
    if (Status s = ReplacementFile::Open(PathOf(*names, file), NameMatch::IgnoreCase, written[i]);
        !s) {
      return s;
    }
    if (Status s = written[i].Write(bytes); !s) return s;
  }
  for (ReplacementFile& file : written) {
    if (Status s = file.Commit(); !s) return s;
  }
  SetPlanFileName(ws, names->plan);
  ws.files.filterGroups = names->filterGroups;
  ws.files.oddsPercent = names->oddsPercent;
  ws.modified = false;
  return Status::Ok();
}

}  // namespace

bool PlanNeedsName(const Workspace& ws) { return ws.files.plan == texts::kNewPlanName; }

Outcome SavePlanSet(Workspace& ws) { return SavePlanSetAs(ws, ws.files.plan); }

bool PlanSetChanged(Workspace& ws) {
  StorePlanInRecords(ws.plan, ws.planStream);
  if (ws.files.plan == texts::kNewPlanName || ws.modified) return true;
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
    for (TipSign sign = 0; sign < 3; ++sign) {
      if (before.EntryOf(sign).tendency != now.EntryOf(sign).tendency) return true;
    }
  }
  return false;
}

// Each work file is read on its own, so that one damaged file hides none of the others; the
// failures are told together. A plan whose files were not all read counts as unnamed.
Outcome LoadStartupFiles(Workspace& ws) {
  std::vector<Message> failures;
  int stored = 0;
  if (Status s = ReadStoredRowsPerCoupon(ws.files.couponSettings, stored); !s) {
    failures.push_back(s.message());
  } else if (IsValidRowsPerCoupon(stored)) {
    ws.rowsPerCoupon = stored;
  }

  bool planRead = true;
  TipPlanStream stream;
  if (Status s = ReadPlanFile(ws.files.plan, stream); !s) {
    failures.push_back(s.message());
    planRead = false;
  } else {
    ApplyLoadedPlan(ws, std::move(stream), ws.files.plan);
  }

  std::vector<TPercentRecord> records;
  if (Status s = ReadOddsPercentRecords(ws.files.oddsPercent, records); !s) {
    failures.push_back(s.message());
    planRead = false;
  } else {
    ApplyOddsPercentRecords(ws.filters, records);
  }
  RecountActivePercent(ws.filters);

  ws.ClearSystem();
  if (!planRead) SetPlanUnnamed(ws);
  Outcome outcome = Outcome::Of(Touched::Everything);
  if (!failures.empty()) outcome.message = JoinedMessage(failures);
  return outcome;
}

Status ReadPercentRecordFile(const std::string& path, TPercentRecord& record) {
  return ReadAndParse(path, kPercentRecordSize, ParsePercentRecordFile, record);
}

Status CreateDefaultWorkFiles(const std::string& dataDir) {
  const FileNames names = WorkFileNames(dataDir);
  if (!FileExists(names.couponSettings)) {
    if (Status s = CreateDefaultCouponSettings(names.couponSettings); !s) return s;
  } else {
    int stored = 0;
    if (Status s = ReadStoredRowsPerCoupon(names.couponSettings, stored); !s) return s;
  }
  // An empty plan of 11 games with the filter settings of "Neu".
  Workspace fresh(dataDir);
  NewPlan(fresh);
  const auto setNames = DerivePlanSetNames(names.plan);
  if (!setNames) return Status::Fail(BadNameMessage(names.plan));
  for (SetFile file : kWriteOrder) {
    // A file that is there must be one the program can read, or the folder is not ready.
    const Status s = FileExists(PathOf(*setNames, file)) ? CheckSetFile(*setNames, file)
                                                         : WriteSetFile(*setNames, file, fresh);
    if (!s) return s;
  }
  return Status::Ok();
}

}  // namespace sorvanta
