/*
 * Writes a text account of one row against every filter setting. It calls the row tests
 * themselves, so each printed verdict is the one the test returns. ExplainRow prints the row, then
 * the filter groups, the percent filters with their ratio conditions, the odds, the sequences and
 * the sign changes, each with the counts and bounds behind its verdict. It ends with the outcome
 * of RowPassesFilters for each caller kind. Everything goes into one string stream, and the
 * settings are only read.
 */
#include "core/filters/row_explain.h"

#include <sstream>

#include "core/decimal.h"

namespace sorvanta {

namespace {

const char* Verdict(bool ok) { return ok ? "erfüllt" : "nicht erfüllt"; }

std::string Number(double value) { return FormatG(value, 10); }

std::string Range(double lower, double upper) { return Number(lower) + " bis " + Number(upper); }

// Hit, occurrence and sign-change limits take this overload because uint8_t and int32_t promote to
// int, a better match than the conversion to double, so they print as whole numbers.
std::string Range(int lower, int upper) {
  return std::to_string(lower) + " bis " + std::to_string(upper);
}

std::string SequenceText(const TSequenceRecord& q) {
  std::string text;
  // Only the first length symbols count, capped at nine like the symbol array, so length 0 gives
  // empty text.
  for (int j = 0; j < q.length && j < 9; ++j) {
    const std::uint8_t symbol = q.symbols[static_cast<std::size_t>(j)];
    // The wildcard shows as '*'. Every other byte shows as one digit through % 10.
    text += symbol == kWildcard ? '*' : static_cast<char>('0' + symbol % 10);
  }
  return text;
}

void ExplainGroups(std::ostream& out, RowView row, const FilterSettings& f) {
  out << "Filtergruppen:\n";
  for (std::size_t i = 0; i < f.groups.size(); ++i) {
    const TTippfiltertyp& g = f.groups[i];
    out << "  Filtergruppe " << i + 1 << (g.orLink ? " (oder nächste Filtergruppe)" : "") << ":\n";
    for (std::size_t b = 0; b < g.blocks.size(); ++b) {
      const TBlockRecord& block = g.blocks[b];
      int hits = 0;
      // This raw count takes every marked tip the row hits, whether the block is active or not.
      // The verdict comes from BlockHolds, which also checks the run limits, so a count within
      // range can still read not fulfilled.
      for (std::size_t game = 0; game < row.size(); ++game) {
        hits += block.Marked(static_cast<int>(game) + 1, row[game]) ? 1 : 0;
      }
      out << "    Block " << b + 1 << ": " << hits << " Treffer ("
          << Range(block.minHits, block.maxHits) << "), "
          << (block.active ? Verdict(BlockHolds(row, block)) : "nicht aktiv")
          << (block.orLink == 1 ? ", oder nächster Block" : "") << "\n";
    }
    // The group count comes from the walk over active blocks and their or-links. It is 0 whenever
    // blocksOn is 0, even if fulfilled blocks are listed above.
    const int hits = GroupBlockHits(row, g);
    out << "    richtige Blöcke: " << hits << " (" << Range(g.minHitBlocks, g.maxHitBlocks) << ")"
        << (g.blocksOn ? "" : ", Blöcke ausgeschaltet") << "\n";
    // Inside a group the percent filters are judged against the group's stored bounds, not their
    // own lower and upper.
    const PercentBoundsList bounds = GroupBounds(g);
    for (std::size_t k = 0; k < kPercentFilterCount; ++k) {
      if (!f.percent[k].IsActive()) continue;
      const double mean = PercentMean(row, f.percent[k]);
      out << "    Proz. Filter " << k + 1 << ": Mittel " << Number(mean) << " ("
          << Range(bounds[k].lower, bounds[k].upper) << "), " << Verdict(Within(mean, bounds[k]))
          << "\n";
    }
    // This is the same walk with the same group bounds that GroupHolds uses, so it is the number
    // tested against the group's percent range.
    const int count = PercentWalkCount(row, f.percent, bounds);
    out << "    richtige Prozentfilter: " << count << " ("
        << Range(g.minHitPercent, g.maxHitPercent) << ")\n";
    out << "    Filtergruppe " << i + 1 << ": " << Verdict(GroupHolds(row, g, f.percent)) << "\n";
  }
  out << "  Filtergruppen insgesamt: " << Verdict(FilterGroupsPass(row, f.groups, f.percent))
      << "\n";
}

void ExplainPercent(std::ostream& out, RowView row, const FilterSettings& f) {
  out << "Prozentfiltervorgabe:\n";
  for (std::size_t k = 0; k < kPercentFilterCount; ++k) {
    const TPercentRecord& p = f.percent[k];
    if (!p.IsActive()) continue;
    const double mean = PercentMean(row, p);
    // Here each active filter is judged against its own bounds, both inclusive.
    out << "  Proz. Filter " << k + 1 << ": Mittel " << Number(mean) << " ("
        << Range(p.lower, p.upper) << "), " << Verdict(p.lower <= mean && mean <= p.upper)
        << (p.IsOrLinked() ? ", oder nächster aktiver Prozentblock" : "") << "\n";
  }
  const int count = PercentWalkCount(row, f.percent, OwnBounds(f.percent));
  out << "  " << count << " erfüllt, verlangt mindestens " << f.globalPercentMinimum << ": "
      << Verdict(GlobalPercentPass(row, f.percent, f.globalPercentMinimum)) << "\n";

  out << "Prozentfilterextras:";
  if (f.ratioConditions.empty()) out << " keine";
  out << "\n";
  for (const auto& c : f.ratioConditions) {
    out << "  PF" << c.left << ">PF" << c.right << "+" << PlainDecimalText(c.percentage) << "%: ";
    if (!c.active) {
      out << "nicht aktiv\n";
    } else if (c.left < 1 || c.left > kPercentFilterCount || c.right < 1 ||
               c.right > kPercentFilterCount) {
      out << "übergangen (kein Prozentfilter dieser Nummer)\n";
    } else {
      const double left = PercentMean(row, f.percent[static_cast<std::size_t>(c.left - 1)]);
      const double right = PercentMean(row, f.percent[static_cast<std::size_t>(c.right - 1)]);
      out << Number(left) << " gegen " << Number(right) << ": "
          << Verdict(RatioHolds(left, right, c.percentage)) << "\n";
    }
  }
}

void ExplainSequences(std::ostream& out, RowView row, const FilterSettings& f) {
  out << "Sequenzgruppen:\n";
  for (std::size_t i = 0; i < f.sequenceGroups.size(); ++i) {
    const TSeqgruptyp& g = f.sequenceGroups[i];
    out << "  Sequenzgruppe " << i + 1 << (g.orLink ? " (oder nächste Sequenzgruppe)" : "")
        << ":\n";
    for (const auto& q : g.sequences) {
      const int occurrences = SequenceOccurrences(row, q);
      // Only active == 1 gives a verdict; any other byte prints as not active.
      out << "    " << SequenceText(q) << ": " << occurrences << "-mal ("
          << Range(q.minOccurrences, q.maxOccurrences) << "), "
          << (q.active == 1 ? Verdict(SequenceHolds(row, q)) : "nicht aktiv")
          << (q.orLink == 1 ? ", oder nächste Sequenz" : "") << "\n";
    }
    out << "    richtige Sequenzen: " << SequenceGroupHits(row, g) << " ("
        << Range(g.minHitSequences, g.maxHitSequences) << "), "
        << Verdict(SequenceGroupHolds(row, g)) << "\n";
  }
  out << "  Sequenzgruppen insgesamt: " << Verdict(SequenceGroupsPass(row, f.sequenceGroups))
      << "\n";

  const TSeqRepeatSettings& r = f.seqRepeat;
  out << "Sequenzwiederholung: ";
  if (!r.on) {
    out << "aus\n";
  } else {
    out << SequenceRepeats(row, r.cyclic) << " Wiederholungen" << (r.cyclic ? " (Schleife)" : "")
        << ", erlaubt:";
    // The labels follow the allowed array, whose last entry stands for five repeats or more.
    static const char* kCounts[] = {"0", "1", "2", "3", "4", "5+"};
    for (std::size_t i = 0; i < r.allowed.size(); ++i) {
      if (r.allowed[i]) out << " " << kCounts[i];
    }
    out << ": " << Verdict(SequenceRepetitionPass(row, r)) << "\n";
  }
}

void ExplainSignChanges(std::ostream& out, RowView row, const FilterSettings& f) {
  const TSignChangeSettings& t = f.signChange;
  // The count and verdict print in every mode. The second range appears only in mode 2, the one
  // mode in which SignChangePass reads it.
  out << "Tippzeichenwechsel: " << SignChanges(row) << " Wechsel, " << Range(t.min1, t.max1);
  if (t.mode == 2) out << " oder " << Range(t.min2, t.max2);
  out << " (Modus " << int{t.mode} << "): " << Verdict(SignChangePass(row, t)) << "\n";
}

}  // namespace

std::string ExplainRow(RowView row, const FilterSettings& f) {
  std::ostringstream out;
  out << "Reihe:";
  for (auto sign : row) out << " " << int{sign};
  out << " (" << row.size() << " Spiele)\n";
  ExplainGroups(out, row, f);
  ExplainPercent(out, row, f);
  out << "Quotenfilter: ";
  if (!f.odds.IsActive()) {
    out << "aus\n";
  } else {
    // The product is shown only when the odds filter is on; when it is off, OddsPass lets every
    // row through.
    out << "Quote " << Number(OddsProduct(row, f.odds)) << " (" << Range(f.odds.lower, f.odds.upper)
        << "), " << Verdict(OddsPass(row, f.odds)) << "\n";
  }
  ExplainSequences(out, row, f);
  ExplainSignChanges(out, row, f);

  struct Caller {
    CallerKind kind;
    const char* name;
  };
  // Every test in RowPassesFilters must hold, so moving the odds test changes nothing. The
  // verdicts differ between callers only where SignChangeGuard differs.
  const Caller callers[] = {
      {CallerKind::FullSystemPass,
       "Berechnung (Garantiesystem, Zufallsgenerator, Differenzsystem, "
       "Verteilung nach Tippplan)"},
      {CallerKind::FilterPass, "Filtern"},
      {CallerKind::Other, "Gewinntabellen, Reihen die Optionen erfüllen eliminieren"},
  };
  out << "Ergebnis:\n";
  for (const auto& caller : callers) {
    // With the defaults, mode 0 and max2 10, the full-system pass skips the sign-change test,
    // while the filter pass and the other callers apply it.
    const bool tested = SignChangeGuard(f.signChange, caller.kind);
    out << "  " << caller.name << ": "
        << (RowPassesFilters(row, f, caller.kind) ? "bleibt im System" : "fällt heraus")
        << (tested ? "" : " (Tippzeichenwechsel nicht geprüft)") << "\n";
  }
  return out.str();
}

}  // namespace sorvanta
