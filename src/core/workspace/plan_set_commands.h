#pragma once

#include <string>

#include "core/result.h"
#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;
struct TPercentRecord;

// What opening a set does when its odds and percent file is missing: the window creates an
// empty one (where it can); commands that only read create nothing.
enum class MissingOddsFile { Leave, Create };

// "Tippplan/Filter öffnen": resets the groups and percent filters, then reads the tip plan,
// filter group, sequence, odds and percent, and tip-sign change files in this order. Each file
// is read whole and checked before anything of it is applied; the first file that cannot be
// read or is damaged ends the command with its message, and what was read before stays. A set
// read only in part counts as unnamed ("NEU"), so that saving asks for a name instead of
// writing defaults over the files that were not read.
Outcome OpenPlanSet(Workspace& ws, const std::string& base,
                    MissingOddsFile missing = MissingOddsFile::Leave);

// "Tippplan/Filter speichern unter": writes the five files in the order tip plan, sequences,
// tip-sign change, filter groups, odds and percent, and clears the modified flag.
Outcome SavePlanSetAs(Workspace& ws, const std::string& base);

// A plan still called "NEU" needs a name before "Tippplan/Filter speichern" can write it (the
// caller asks and calls SavePlanSetAs).
bool PlanNeedsName(const Workspace& ws);
// "Tippplan/Filter speichern": as "speichern unter" under the plan's own name.
Outcome SavePlanSet(Workspace& ws);

// The change check when the program ends: the tip plan is written into the stream, then the
// plan and filters count as changed when the plan was never stored ("NEU"), the modified flag is
// set, the stored tip plan file has another length than the stream, or some game's tendencies
// (per sign) differ from the stored file. A stored file that cannot be read counts as changed.
bool PlanSetChanged(Workspace& ws);

// The start-up reading of the work files: rows per coupon, tip plan, odds and percent records.
// Each file is read on its own and every failure is told; a plan whose files were not all read
// counts as unnamed ("NEU").
Outcome LoadStartupFiles(Workspace& ws);

// Reads the first record of a ".PRZ" file into the record; a short file changes nothing.
Status ReadPercentRecordFile(const std::string& path, TPercentRecord& record);

// Writes the work files a first start needs (coupon settings with 12 rows, an empty tip plan
// set) into the data directory, leaving every file that exists alone. A file that exists but
// cannot be read as what it should be (a folder, a damaged file) is reported.
Status CreateDefaultWorkFiles(const std::string& dataDir);

}  // namespace sorvanta
