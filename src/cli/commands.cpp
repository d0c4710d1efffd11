/*
 * Carries out the info, explain and init commands of the command-line tool and prints its help
 * text. Each command keeps only the names from its arguments with NamesOnly and returns 2 when
 * their number or form is wrong. Otherwise it works on a fresh Workspace: info and explain load a
 * plan set with OpenPlanSet and hand any failing Status to Failure with the file name, while init
 * creates the folder and its work files. Results go to out and error messages to err, and the
 * return values 0, 1 and 2 are among those the help text lists.
 */
#include "cli/commands.h"

#include <filesystem>
#include <ostream>

#include "cli/options.h"
#include "core/filters/row_explain.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta::cli {

namespace {

// German labels for a switch in the filter summary.
const char* OnOff(bool on) { return on ? "an" : "aus"; }

// Lists each game's selected tips with their tendencies, prints a dash for a game with none, and
// ends with the workspace status line.
void PrintPlan(const Workspace& ws, std::ostream& out) {
  out << "Spielezahl: " << ws.gameCount << "\n";
  out << "Tippplan (Tipps nach interner Tendenz):\n";
  for (int game = 1; game <= ws.gameCount; ++game) {
    // A copy, since the workspace is read-only here and the sorts below change the slot they are
    // given.
    TGameTips slot = ws.plan[game - 1];
    SortDisplayOrder(slot);
    // Tendency order is applied last, so it decides how the tips are printed, as the heading says.
    SortTendencyOrder(slot);
    // A space before games 1 to 9 lines their numbers up with 10 and above.
    out << "  Spiel " << (game < 10 ? " " : "") << game << ":";
    bool any = false;
    for (const auto& entry : slot.entries) {
      if (!entry.Selected()) continue;
      out << "  " << static_cast<int>(entry.sign) << " (" << static_cast<int>(entry.tendency)
          << ")";
      any = true;
    }
    if (!any) out << "  -";
    out << "\n";
  }
  out << ws.StatusLine() << "\n";
}

// Sums blocks and sequences over all their groups, then prints for each filter kind whether it is
// on, together with its settings.
void PrintFilters(const Workspace& ws, std::ostream& out) {
  const FilterSettings& f = ws.filters;
  std::size_t blocks = 0;
  for (const auto& group : f.groups) blocks += group.blocks.size();
  std::size_t sequences = 0;
  for (const auto& group : f.sequenceGroups) sequences += group.sequences.size();
  out << "Filtergruppen: " << f.groups.size() << ", Blöcke: " << blocks << "\n";
  out << "Sequenzgruppen: " << f.sequenceGroups.size() << ", Sequenzen: " << sequences << "\n";
  out << "Quotenfilter: " << OnOff(f.odds.IsActive()) << "\n";
  // One line per percent filter, numbered from 1, with "(oder)" when it is or-linked.
  for (int k = 0; k < kPercentFilterCount; ++k) {
    out << "Proz. Filter " << k + 1 << ": " << OnOff(f.percent[k].IsActive())
        << (f.percent[k].IsOrLinked() ? " (oder)" : "") << "\n";
  }
  // Shows the global percent minimum against the number of active percent filters, for example "1
  // aus 2".
  out << "Prozentfiltervorgabe: " << f.globalPercentMinimum << " aus " << ws.ActivePercentFilters()
      << "\n";
  const auto& t = f.signChange;
  // int{} widens the byte fields so that the stream prints numbers instead of characters.
  out << "Tippzeichenwechsel: mindestens " << int{t.min1} << ", höchstens " << int{t.max1};
  // The second window is shown only when signChangeOr is set.
  if (f.signChangeOr) out << " oder mindestens " << int{t.min2} << ", höchstens " << int{t.max2};
  out << " (Modus " << int{t.mode} << ")\n";
  const auto& r = f.seqRepeat;
  out << "Sequenzwiederholung: " << OnOff(r.on);
  if (r.on) {
    // Label i names the repetition count that allowed[i] controls, and the last label covers five
    // and more.
    static const char* kCounts[] = {"0", "1", "2", "3", "4", "5+"};
    out << ", erlaubt:";
    for (std::size_t i = 0; i < r.allowed.size(); ++i) {
      // Only allowed counts are listed, so with none allowed the line ends right after "erlaubt:".
      if (r.allowed[i]) out << " " << kCounts[i];
    }
    if (r.cyclic) out << ", Schleife";
  }
  out << "\n";
}

}  // namespace

// Prints fixed German usage text for every command and the exit codes 0 to 3.
void PrintHelp(std::ostream& out) {
  out << "sorvanta-cli – Sorvanta ohne Fenster\n"
         "\n"
         "Aufruf:\n"
         "  sorvanta-cli info SET.TTD\n"
         "      Liest einen Tippplan mit Filtern (die fünf Dateien SET.TTD, .TbD, .blD, .seq,\n"
         "      .tzw) wie \"Tippplan/Filter öffnen\" und zeigt Spielezahl, Tippplan,\n"
         "      Vollsystem, Filtergruppen, Sequenzgruppen und welche Filter an sind.\n"
         "  sorvanta-cli explain SET.TTD ROW\n"
         "      Prüft eine Tippreihe (ROW als Ziffern, z. B. 10211020120) gegen die Filter des\n"
         "      Tippplans und zeigt jeden Teil der Prüfung mit seinen Zahlen: warum eine Reihe\n"
         "      im System ist oder nicht.\n"
         "  sorvanta-cli compute SET.TTD --mode guarantee --guarantee K -o AUS.prd\n"
         "  sorvanta-cli compute SET.TTD --mode count --count N [--seed S] -o AUS.prd\n"
         "  sorvanta-cli compute SET.TTD --mode difference --difference D -o AUS.prd\n"
         "  sorvanta-cli compute SET.TTD --mode distribution --count N -o AUS.prd\n"
         "      Berechnet ein System wie \"Garantiesystem\", \"Zufallsgenerator\",\n"
         "      \"Differenzsystem\" oder \"Verteilung nach Tippplan\": K ist die Gewinngarantie\n"
         "      (Spielezahl bis Spielezahl - 4; die Spielezahl selbst behält das gefilterte\n"
         "      Vollsystem), N die Reihenanzahl, D die Differenz 2 bis 5. Ohne --seed wählt die\n"
         "      Uhrzeit die Reihen. Gezeigt werden Reihenzahl, Vollsystem und die Tipps, die in\n"
         "      keiner Reihe vorkommen. Strg+C bricht ab wie \"Abbruch\"; die bis dahin\n"
         "      gefundenen Reihen werden geschrieben (Rückgabewert 3).\n"
         "  sorvanta-cli compute SET.TTD --mode smallest --guarantee K [--seconds S | --steps N]\n"
         "                       [--seed X] -o AUS.prd\n"
         "      \"Minimalsystem\": dieselbe Gewinngarantie K wie --mode guarantee mit möglichst\n"
         "      wenigen Reihen, nie mehr als \"Garantiesystem\"; jedes System wird vor dem\n"
         "      Schreiben geprüft. Die Suche dauert S Sekunden (1 bis 86400, ohne Angabe 10)\n"
         "      oder N Schritte; mit --steps und --seed X gibt jeder Lauf dieselben Reihen.\n"
         "      Strg+C behält das kleinste bis dahin geprüfte System (Rückgabewert 3).\n"
         "  sorvanta-cli filter SET.TTD EIN.prd [--guarantee K | --count N [--seed S]] -o AUS.prd\n"
         "      Wie \"Filtern\": die Reihen von EIN.prd durch die Filter, dann Garantie oder\n"
         "      Reihenanzahl.\n"
         "  sorvanta-cli init DIR\n"
         "      Legt im Ordner DIR die Arbeitsdateien an, die noch fehlen (schein.dat mit\n"
         "      12 Reihen je Schein und einen leeren Tippplan AKTUELLEWOCHE.TTD mit Filtern).\n"
         "  sorvanta-cli wins SYSTEM.prd --games N --result 1,0,2,?,... [--details]\n"
         "                    [--rows-per-coupon R] [--set SET.TTD]\n"
         "      Gewinnermittlung: zählt die Reihen nach der Zahl ihrer falschen Spiele (\"?\"\n"
         "      für ein Spiel ohne Ergebnis); mit --details jede Reihe mit ihrem Platz auf den\n"
         "      Scheinen (R Reihen je Schein, 12 ohne Angabe); mit --set und allen Ergebnissen\n"
         "      auch Gewinnquote und die fünf Prozentwerte des Ergebnisses.\n"
         "  sorvanta-cli distribution SYSTEM.prd --games N\n"
         "      Tippverteilung: wie viele Reihen bei jedem Spiel 1, 0 und 2 tippen.\n"
         "  sorvanta-cli eliminate SET.TTD SYSTEM.prd (--options | --file ANDERES.prd |\n"
         "                         --rank W [--no-options] [--basis K]) -o AUSGABE.prd\n"
         "      Entfernt aus dem System die Reihen, die die Optionen (Filter) des Tippplans\n"
         "      erfüllen, die Reihen, die in ANDERES.prd vorkommen (jede Kopie), oder (wie\n"
         "      \"Eliminieren ab Rang\") jede Reihe, die in einem Fall des Tippplans im Rang 1\n"
         "      bis W gewinnt, und schreibt den Rest nach AUSGABE.prd. Die Fälle wählen\n"
         "      --no-options und --basis K wie bei table.\n"
         "  sorvanta-cli table SET.TTD SYSTEM.prd [--no-options] [--basis K] [--plus-first]\n"
         "                     [--min RANG=ANZAHL ...] [--foreign FREMD.prd] [-o AUSGABE.prd]\n"
         "      Gewinngarantietabelle über alle Fälle des Tippplans (ohne --no-options nur die\n"
         "      Fälle, die die Filter erfüllen; mit --basis nur die mit K richtigen\n"
         "      Grundtipps): die Gewinnbilder mit ihrer Zahl der Fälle, der höchste Gewinn in\n"
         "      Prozent und \"Insgesamt … Fälle.\". Mit --plus-first und --min (Rang 2 bis 5,\n"
         "      z. B. --min 2=1) fügt das Systemtuning Reihen zu, aus FREMD.prd oder den\n"
         "      Fällen selbst; -o schreibt das gewachsene System.\n"
         "  sorvanta-cli cases SET.TTD SYSTEM.prd --pattern c0,c1,c2,c3,c4 [--no-options]\n"
         "                     [--basis K]\n"
         "      \"Fall suchen\": die Fälle, in denen genau c0 Reihen alle Spiele richtig haben,\n"
         "      c1 Reihen ein Spiel falsch usw.\n"
         "  sorvanta-cli raise SET.TTD SYSTEM.prd --target N [--plus-first] [--no-options]\n"
         "                     [--basis K] [--foreign FREMD.prd] -o AUSGABE.prd\n"
         "      \"Hochfahren auf\": fügt die am schlechtesten getroffenen Fälle zu, bis das\n"
         "      System N Reihen hat. Strg+C bricht ab wie \"Abbruch\"; die bis dahin\n"
         "      zugefügten Reihen werden geschrieben (Rückgabewert 3).\n"
         "  sorvanta-cli print SYSTEM.prd --games N [--rows-per-coupon R] -o SCHEINE.pdf\n"
         "      Druckt das System auf Scheine (R Reihen je Schein, 12 ohne Angabe, neun\n"
         "      Scheine je Seite) in eine PDF-Datei.\n"
         "  sorvanta-cli --help\n"
         "      Zeigt diese Hilfe.\n"
         "\n"
         "Mit -o genannte Dateien werden unter genau dem angegebenen Namen geschrieben und\n"
         "ersetzen die alte Datei erst, wenn sie vollständig sind. \"--\" beendet die\n"
         "Optionen: was folgt, sind Namen, auch wenn sie mit \"-\" beginnen.\n"
         "\n"
         "Fehler werden auf der Standardfehlerausgabe gemeldet, mit der Datei, die sie\n"
         "betreffen. Rückgabewerte:\n"
         "  0  erledigt\n"
         "  1  Datei- oder Datenfehler\n"
         "  2  falscher Aufruf\n"
         "  3  abgebrochen (Strg+C), Teilergebnis geschrieben\n";
}

// Needs exactly one name, then prints the plan file name from the workspace, the plan and the
// filter summary.
int RunInfo(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> args = NamesOnly(arguments);
  if (args.size() != 1) {
    err << "sorvanta-cli: info erwartet genau einen Dateinamen (SET.TTD)\n";
    return 2;
  }
  Workspace ws;
  // The status lives only inside the if, and on failure the value Failure gives for it and the
  // name is returned.
  if (Status s = OpenPlanSet(ws, args[0]); !s) return Failure(err, s, args[0]);
  out << "Tippplan: " << ws.files.plan << "\n";
  PrintPlan(ws, out);
  PrintFilters(ws, out);
  return 0;
}

// Opens the plan set before looking at the row, so a bad file is reported even when the row is
// wrong too.
int RunExplain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> args = NamesOnly(arguments);
  if (args.size() != 2) {
    err << "sorvanta-cli: explain erwartet einen Tippplan (SET.TTD) und eine Reihe\n";
    return 2;
  }
  Workspace ws;
  if (Status s = OpenPlanSet(ws, args[0]); !s) return Failure(err, s, args[0]);
  std::vector<std::uint8_t> row;
  // Each character must be 0, 1 or 2 and becomes that value: "1020" becomes 1, 0, 2, 0.
  for (char c : args[1]) {
    if (c < '0' || c > '2') {
      err << "sorvanta-cli: die Reihe darf nur aus den Ziffern 1, 0 und 2 bestehen\n";
      return 2;
    }
    row.push_back(static_cast<std::uint8_t>(c - '0'));
  }
  // The length is checked after the digits, so an empty row fails here unless the plan has zero
  // games.
  if (static_cast<int>(row.size()) != ws.gameCount) {
    err << "sorvanta-cli: die Reihe hat " << row.size() << " Spiele, der Tippplan " << ws.gameCount
        << "\n";
    return 2;
  }
  // The text from ExplainRow for the row and the loaded filters goes straight to out.
  out << ExplainRow(row, ws.filters);
  return 0;
}

// Creates the folder, resolves the data directory from it and calls CreateDefaultWorkFiles there,
// returning 1 when the folder cannot be made.
int RunInit(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> args = NamesOnly(arguments);
  if (args.size() != 1) {
    err << "sorvanta-cli: init erwartet genau einen Ordner\n";
    return 2;
  }
  std::error_code ec;
  // With an error_code argument the call reports failure instead of throwing, and an existing
  // folder is not an error.
  std::filesystem::create_directories(args[0], ec);
  if (ec) {
    err << "sorvanta-cli: " << args[0] << ": Der Ordner kann nicht angelegt werden ("
        << ec.message() << ")\n";
    return 1;
  }
  // Later messages name this derived directory rather than the argument as given.
  const std::string dir = DataDirectoryFromSetting(args[0]);
  if (Status s = CreateDefaultWorkFiles(dir); !s) return Failure(err, s, dir);
  out << "Arbeitsdateien in " << dir << " sind bereit.\n";
  return 0;
}

}  // namespace sorvanta::cli
