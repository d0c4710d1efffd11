/*
 * Converts between the bytes of a tip plan set's files and the records the filters use, with one
 * parser and one serializer per file kind, plus the rules that turn one chosen name into the set's
 * five names. Every parser checks lengths and counts before it reads a record. It builds its
 * result in a local and moves it into the output only at the end, so a failure leaves the output
 * as it was. For the plan, filter group, sequence and odds files, each serializer writes the
 * fields in the order its parser reads them.
 */
#include "core/files/plan_set_format.h"

#include <algorithm>

#include "core/files/byte_io.h"
#include "core/files/file_access.h"
#include "core/files/record_codec.h"

namespace sorvanta {

namespace {

// Checked together with a group's blocks before anything of the group is read, so the trailer
// reads after the blocks never pass the end of the data.
constexpr std::size_t kGroupTrailerSize = 78;     // bounds, four integers, two flags
// Plays the same role for sequence groups: the bytes after a group's sequence records, checked up
// front with them.
constexpr std::size_t kSequenceTrailerSize = 10;  // two integers, spare byte, flag

// True when the part after the last slash is at least four characters and ends in a dot plus three
// printable ASCII bytes, none of them a dot or slash; digits and spaces count, so "a.1 2" passes
// while "a.tt" and "a..bc" do not.
bool HasThreeLetterExtension(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  // Also keeps name.size() - 4 from wrapping around for names shorter than four characters.
  if (name.size() < start + 4) return false;
  if (name[name.size() - 4] != '.') return false;
  for (std::size_t i = name.size() - 3; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80 || c == '/' || c == '.' || c < 0x20) return false;
  }
  return true;
}

std::string Str(long long v) { return std::to_string(v); }

}  // namespace

// The stem keeps the dot, and the other names change the chosen extension by position: for "a.xyz"
// the plan is "a.TTD", the groups "a.xbz", the odds file "a.blz", then "a.seq" and "a.tzw"; for
// "WOCHE.TTD" the groups are "WOCHE.TbD" and the odds file "WOCHE.blD".
std::optional<PlanSetNames> DerivePlanSetNames(const std::string& base) {
  if (!HasThreeLetterExtension(base)) return std::nullopt;
  const std::string stem = base.substr(0, base.size() - 3);
  PlanSetNames names;
  names.plan = stem + "TTD";
  names.filterGroups = base;
  names.filterGroups[base.size() - 2] = 'b';
  names.oddsPercent = base;
  names.oddsPercent[base.size() - 3] = 'b';
  names.oddsPercent[base.size() - 2] = 'l';
  names.sequences = stem + "seq";
  names.signChange = stem + "tzw";
  return names;
}

// Example: "woche" becomes "woche.TTD", while "woche.ttd" and "woche.txt" stay as given.
std::string WithPlanExtension(const std::string& name) {
  return HasThreeLetterExtension(name) ? name : name + ".TTD";
}

// Divisibility is checked before the count, so the count message only appears for whole records;
// the texts give the record size and game range as fixed numbers, not from the constants.
std::optional<std::string> TipPlanLengthProblem(unsigned long long size) {
  if (size % kGameRecordSize != 0) {
    return "Die Länge (" + Str(static_cast<long long>(size)) +
           " Bytes) ist kein Vielfaches von 84.";
  }
  const unsigned long long count = size / kGameRecordSize;
  if (count < kMinGames || count > kMaxGames) {
    return "Sie enthält " + Str(static_cast<long long>(count)) +
           " Spiele; ein Tippplan hat 11 bis 14 Spiele.";
  }
  return std::nullopt;
}

Status ParseTipPlanFile(const std::string& name, std::span<const std::uint8_t> bytes,
                        TipPlanStream& out) {
  // The length check comes first, so the loop can copy whole records without further bounds
  // checks.
  if (auto problem = TipPlanLengthProblem(bytes.size())) {
    return Status::Fail(DamagedFileMessage(name, *problem));
  }
  const std::size_t count = bytes.size() / kGameRecordSize;
  TipPlanStream stream(count);
  for (std::size_t k = 0; k < count; ++k) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(k * kGameRecordSize), kGameRecordSize,
                stream[k].begin());
    // Every game must hold each tip sign exactly once; the first game that fails stops parsing and
    // is named counting from 1.
    if (!HoldsEachSignOnce(EntriesOf(stream[k]))) {
      return Status::Fail(DamagedFileMessage(
          name, "Spiel " + Str(static_cast<long long>(k + 1)) +
                    " enthält nicht jedes der Tippzeichen 1, 0, 2 genau einmal."));
    }
  }
  out = std::move(stream);
  return Status::Ok();
}

std::vector<std::uint8_t> SerializeTipPlan(const TipPlanStream& stream) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(stream.size() * kGameRecordSize);
  for (const auto& record : stream) bytes.insert(bytes.end(), record.begin(), record.end());
  return bytes;
}

// The file is a run of groups with no header: each group is a signed block count, that many block
// records and a fixed trailer. Empty input yields no groups and succeeds.
Status ParseFilterGroupFile(const std::string& name, std::span<const std::uint8_t> bytes,
                            std::vector<TTippfiltertyp>& out) {
  ByteReader in(bytes);
  std::vector<TTippfiltertyp> groups;
  while (!in.AtEnd()) {
    const std::string where = "Filtergruppe " + Str(static_cast<long long>(groups.size() + 1));
    if (!in.Has(4)) {
      return Status::Fail(DamagedFileMessage(name, where + " endet vor ihrer Blockzahl."));
    }
    const std::int32_t count = in.I32();
    if (count < 0) {
      return Status::Fail(
          DamagedFileMessage(name, where + " hat eine negative Blockzahl (" + Str(count) + ")."));
    }
    // Computed in 64 bits from a non-negative 32-bit count, so the product cannot wrap; with
    // exactly count * kBlockRecordSize + 78 bytes left the group passes, one byte fewer fails.
    const auto needed = static_cast<unsigned long long>(count) * kBlockRecordSize;
    if (needed + kGroupTrailerSize > in.Remaining()) {
      return Status::Fail(DamagedFileMessage(
          name, where + " gibt " + Str(count) + " Blöcke an, aber die Datei endet vorher (noch " +
                    Str(static_cast<long long>(in.Remaining())) + " Bytes)."));
    }
    TTippfiltertyp group;
    group.blocks.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) group.blocks.push_back(ReadBlockRecord(in));
    for (auto& pair : group.percentBounds) {
      pair.lower = ReadReal48(in);
      pair.upper = ReadReal48(in);
    }
    group.minHitBlocks = in.I32();
    group.maxHitBlocks = in.I32();
    group.minHitPercent = in.I32();
    group.maxHitPercent = in.I32();
    group.orLink = in.U8();
    group.blocksOn = in.U8();
    groups.push_back(std::move(group));
  }
  out = std::move(groups);
  return Status::Ok();
}

// Writes the actual number of blocks as the count, so each group holds what ParseFilterGroupFile
// expects to follow it.
std::vector<std::uint8_t> SerializeFilterGroups(const std::vector<TTippfiltertyp>& groups) {
  ByteWriter out;
  for (const auto& group : groups) {
    out.I32(static_cast<std::int32_t>(group.blocks.size()));
    for (const auto& block : group.blocks) WriteBlockRecord(out, block);
    for (const auto& pair : group.percentBounds) {
      WriteReal48(out, pair.lower);
      WriteReal48(out, pair.upper);
    }
    out.I32(group.minHitBlocks);
    out.I32(group.maxHitBlocks);
    out.I32(group.minHitPercent);
    out.I32(group.maxHitPercent);
    out.U8(group.orLink);
    out.U8(group.blocksOn);
  }
  return out.Take();
}

// Same layout as the filter group file, with sequence records and a shorter trailer, plus a check
// of each sequence's stated length.
Status ParseSequenceFile(const std::string& name, std::span<const std::uint8_t> bytes,
                         std::vector<TSeqgruptyp>& out) {
  ByteReader in(bytes);
  std::vector<TSeqgruptyp> groups;
  while (!in.AtEnd()) {
    const std::string where = "Sequenzgruppe " + Str(static_cast<long long>(groups.size() + 1));
    if (!in.Has(4)) {
      return Status::Fail(DamagedFileMessage(name, where + " endet vor ihrer Sequenzzahl."));
    }
    const std::int32_t count = in.I32();
    if (count < 0) {
      return Status::Fail(
          DamagedFileMessage(name, where + " hat eine negative Sequenzzahl (" + Str(count) + ")."));
    }
    const auto needed = static_cast<unsigned long long>(count) * kSequenceRecordSize;
    if (needed + kSequenceTrailerSize > in.Remaining()) {
      return Status::Fail(
          DamagedFileMessage(name, where + " gibt " + Str(count) +
                                       " Sequenzen an, aber die Datei endet vorher (noch " +
                                       Str(static_cast<long long>(in.Remaining())) + " Bytes)."));
    }
    TSeqgruptyp group;
    group.sequences.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      TSequenceRecord sequence = ReadSequenceRecord(in);
      // A length may equal the size of the symbols array but not exceed it; sequence numbers in
      // the message count from 1 within their group.
      if (sequence.length > sequence.symbols.size()) {
        return Status::Fail(DamagedFileMessage(name, "Sequenz " + Str(i + 1) + " der " + where +
                                                         " hat die Länge " + Str(sequence.length) +
                                                         "; erlaubt sind höchstens 9 Zeichen."));
      }
      group.sequences.push_back(sequence);
    }
    group.minHitSequences = in.I32();
    group.maxHitSequences = in.I32();
    group.reserved = in.U8();
    group.orLink = in.U8();
    groups.push_back(std::move(group));
  }
  out = std::move(groups);
  return Status::Ok();
}

// Inverse of ParseSequenceFile, including the spare byte, so that byte survives a read and a
// write.
std::vector<std::uint8_t> SerializeSequenceGroups(const std::vector<TSeqgruptyp>& groups) {
  ByteWriter out;
  for (const auto& group : groups) {
    out.I32(static_cast<std::int32_t>(group.sequences.size()));
    for (const auto& sequence : group.sequences) WriteSequenceRecord(out, sequence);
    out.I32(group.minHitSequences);
    out.I32(group.maxHitSequences);
    out.U8(group.reserved);
    out.U8(group.orLink);
  }
  return out.Take();
}

// Stops after 1 + kPercentFilterCount records and ignores what follows; a file of two and a half
// records fails at record 3, and an empty file gives no records and succeeds.
Status ParseOddsPercentFile(const std::string& name, std::span<const std::uint8_t> bytes,
                            std::vector<TPercentRecord>& out) {
  ByteReader in(bytes);
  std::vector<TPercentRecord> records;
  while (!in.AtEnd() && records.size() < 1 + kPercentFilterCount) {
    if (!in.Has(kPercentRecordSize)) {
      return Status::Fail(DamagedFileMessage(
          name, "Datensatz " + Str(static_cast<long long>(records.size() + 1)) +
                    " ist unvollständig (" + Str(static_cast<long long>(in.Remaining())) +
                    " von 356 Bytes)."));
    }
    records.push_back(ReadPercentRecord(in));
  }
  out = std::move(records);
  return Status::Ok();
}

// Always writes the odds record and then every percent filter, so a saved file has the full count
// of records.
std::vector<std::uint8_t> SerializeOddsPercent(
    const TPercentRecord& odds, const std::array<TPercentRecord, kPercentFilterCount>& percent) {
  ByteWriter out;
  WritePercentRecord(out, odds);
  for (const auto& record : percent) WritePercentRecord(out, record);
  return out.Take();
}

Status ParsePercentRecordFile(const std::string& name, std::span<const std::uint8_t> bytes,
                              TPercentRecord& out) {
  if (bytes.size() < kPercentRecordSize) {
    return Status::Fail(
        DamagedFileMessage(name, "Sie ist " + Str(static_cast<long long>(bytes.size())) +
                                     " Bytes lang; ein Prozentblock hat 356 Bytes."));
  }
  // Slicing to the first record makes any bytes after it ignored.
  ByteReader in(bytes.first(kPercentRecordSize));
  out = ReadPercentRecord(in);
  return Status::Ok();
}

Status ParseSignChangeFile(const std::string& name, std::span<const std::uint8_t> bytes,
                           SignChangeFileContent& out) {
  // Accepted lengths: 5 gives the head only, 6 adds the percent minimum, and 14 or more gives
  // everything; 7 to 13 fail because the repeat settings would be cut short.
  if (bytes.size() < 5) {
    return Status::Fail(DamagedFileMessage(name, "Sie ist " +
                                                     Str(static_cast<long long>(bytes.size())) +
                                                     " Bytes lang; nötig sind mindestens 5."));
  }
  if (bytes.size() > 6 && bytes.size() < kSignChangeFileSize) {
    return Status::Fail(DamagedFileMessage(
        name, "Sie endet innerhalb der Einstellungen der Sequenzwiederholung (" +
                  Str(static_cast<long long>(bytes.size())) + " von 14 Bytes)."));
  }
  SignChangeFileContent content;
  std::copy_n(bytes.begin(), 5, content.head.begin());
  if (bytes.size() > 5) content.percentMinimum = bytes[5];
  if (bytes.size() > 6) {
    TSeqRepeatSettings repeat;
    // Only a byte equal to 1 counts as on; any other value reads as off.
    repeat.on = bytes[6] == 1;
    for (std::size_t i = 0; i < repeat.allowed.size(); ++i) repeat.allowed[i] = bytes[7 + i] == 1;
    repeat.cyclic = bytes[13] == 1;
    content.repeat = repeat;
  }
  out = content;
  return Status::Ok();
}

// Lays out sign-change bounds in bytes 0 to 3, the or-box at 4, the percent minimum at 5, repeat
// on at 6, the allowed flags from 7 and cyclic at 13.
std::array<std::uint8_t, kSignChangeFileSize> SerializeSignChange(const FilterSettings& filters) {
  const auto& t = filters.signChange;
  const auto& r = filters.seqRepeat;
  std::array<std::uint8_t, kSignChangeFileSize> bytes{};
  bytes[0] = t.min1;
  bytes[1] = t.max1;
  bytes[2] = t.min2;
  bytes[3] = t.max2;
  // Written from signChangeOr, not from signChange.mode; OpenPlanSet sets both the mode and the
  // box from this byte.
  bytes[4] = filters.signChangeOr ? 1 : 0;
  // Only the low eight bits are kept, so a minimum of 300 is written as 44.
  bytes[5] = static_cast<std::uint8_t>(filters.globalPercentMinimum & 0xFF);
  bytes[6] = r.on ? 1 : 0;
  for (std::size_t i = 0; i < r.allowed.size(); ++i) bytes[7 + i] = r.allowed[i] ? 1 : 0;
  bytes[13] = r.cyclic ? 1 : 0;
  return bytes;
}

}  // namespace sorvanta
