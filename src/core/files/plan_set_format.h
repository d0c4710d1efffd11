#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/filters/records.h"
#include "core/model/game_record.h"
#include "core/result.h"

namespace sorvanta {

// The five files of a tip plan set, named from the one name the user picks.
struct PlanSetNames {
  std::string plan;          // B with the extension "TTD"
  std::string filterGroups;  // second-to-last character "b"
  std::string oddsPercent;   // third- and second-to-last characters "b", "l"
  std::string sequences;     // extension "seq"
  std::string signChange;    // extension "tzw"
};

// The rules replace characters by position, so the name must end in a dot and a three-letter
// extension; otherwise there is no set.
std::optional<PlanSetNames> DerivePlanSetNames(const std::string& base);
// Appends ".TTD" to a name that has no three-letter extension (the save dialog's default).
std::string WithPlanExtension(const std::string& name);

inline constexpr std::size_t kMaxPlanFileSize = kGameRecordSize * kMaxGames;
inline constexpr std::size_t kSignChangeFileSize = 14;

// Each parser reads the whole content first and reports a damaged file with a message that
// names the file; on failure the output is left untouched.
// What is wrong with a tip plan file of this length, if anything.
std::optional<std::string> TipPlanLengthProblem(unsigned long long size);
Status ParseTipPlanFile(const std::string& name, std::span<const std::uint8_t> bytes,
                        TipPlanStream& out);
std::vector<std::uint8_t> SerializeTipPlan(const TipPlanStream& stream);

Status ParseFilterGroupFile(const std::string& name, std::span<const std::uint8_t> bytes,
                            std::vector<TTippfiltertyp>& out);
std::vector<std::uint8_t> SerializeFilterGroups(const std::vector<TTippfiltertyp>& groups);

Status ParseSequenceFile(const std::string& name, std::span<const std::uint8_t> bytes,
                         std::vector<TSeqgruptyp>& out);
std::vector<std::uint8_t> SerializeSequenceGroups(const std::vector<TSeqgruptyp>& groups);

// Up to six records: the odds record, then percent filters 1 to 5. Records beyond the sixth
// are ignored; a record cut short is damage.
Status ParseOddsPercentFile(const std::string& name, std::span<const std::uint8_t> bytes,
                            std::vector<TPercentRecord>& out);
std::vector<std::uint8_t> SerializeOddsPercent(
    const TPercentRecord& odds, const std::array<TPercentRecord, kPercentFilterCount>& percent);

// A single percent filter record file (".PRZ"): the first 356 bytes are the record; a shorter
// file holds none.
Status ParsePercentRecordFile(const std::string& name, std::span<const std::uint8_t> bytes,
                              TPercentRecord& out);

// What a tip-sign change file holds: bytes 0 to 4 always, byte 5 when present, bytes 6 to 13
// when byte 6 is present.
struct SignChangeFileContent {
  std::array<std::uint8_t, 5> head{};
  std::optional<std::uint8_t> percentMinimum;
  std::optional<TSeqRepeatSettings> repeat;
};
Status ParseSignChangeFile(const std::string& name, std::span<const std::uint8_t> bytes,
                           SignChangeFileContent& out);
// Byte 4 is the state of the "oder" box, so that reading it back restores the box.
std::array<std::uint8_t, kSignChangeFileSize> SerializeSignChange(const FilterSettings& filters);

}  // namespace sorvanta
