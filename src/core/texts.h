#pragma once

// Every text the user sees, once. The German texts are the program's own and stay verbatim.

#include <string_view>

namespace sorvanta::texts {

// Tip plan and status line.
inline constexpr std::string_view kFullSystemPrefix = "VOLLSYSTEM: ";
inline constexpr std::string_view kFullSystemSuffix = " Reihen";
inline constexpr std::string_view kPlanIncomplete = "Es Fehlen noch Tips";
inline constexpr std::string_view kTitleLoadedPrefix = "RIZIVUR: ";
inline constexpr std::string_view kTitleNewPrefix = "RIZIVUR ";
inline constexpr std::string_view kTitleInitial = "RIZIVUR";
inline constexpr std::string_view kNewPlanName = "NEU";
inline constexpr std::string_view kRowCountPrefix = "Systemgröße:";

// Work files.
inline constexpr std::string_view kWorkPlanFile = "AKTUELLEWOCHE.TTD";
inline constexpr std::string_view kWorkFilterGroupFile = "aktuellewoche.tbd";
inline constexpr std::string_view kWorkOddsPercentFile = "aktuelleWoche.bld";
inline constexpr std::string_view kWorkSystemFile = "meintip.prd";
inline constexpr std::string_view kCouponSettingsFile = "schein.dat";
inline constexpr std::string_view kCompareScratchFile = "Arbeits.dat";
inline constexpr std::string_view kOpenDialogDefaultName = "aktuellewoche.ttd";
inline constexpr std::string_view kPlanExtension = "TTD";

// Captions of message boxes.
inline constexpr std::string_view kCaptionProblem = "Problem";
inline constexpr std::string_view kCaptionQuestion = "Frage";
inline constexpr std::string_view kCaptionFileError = "Dateifehler";
inline constexpr std::string_view kCaptionWarning = "Warnung";

inline constexpr std::string_view kCaptionInformation = "Information";

// Messages.
inline constexpr std::string_view kGameCountMismatch = "Spielezahlen stimmen nicht überein";
inline constexpr std::string_view kRowsAddedDuringRun =
    "Während des Durchlaufes wurden Reihen zugefügt. Um Gewinntabelle zu aktualisieren, Vorgang "
    "bitte wiederholen.";
inline constexpr std::string_view kRowsRemovedDuringRun =
    "Es wurden Reihen entfernt. Um Gewinntabelle zu aktualisieren, Vorgang bitte wiederholen.";
inline constexpr std::string_view kAskSavePlan = "Sollen Tippplan/-filter gespeichert werden?";
// "System speichern" of an empty system over a file that holds rows; the file name stands in
// quotes in front.
inline constexpr std::string_view kAskReplaceWithEmptySystem =
    " enthält Tippreihen, das aktuelle System ist leer. Soll die Datei trotzdem durch ein leeres "
    "System ersetzt werden?";
inline constexpr std::string_view kGivenCountNotBelowRows =
    "Vorgegebene Zahl ist größer als Vollsystem nach Filterdurchlauf";

// The "Reihenanzahl" field cannot be read as a count.
inline constexpr std::string_view kGivenCountEmpty =
    "Bitte im Feld „Reihenanzahl“ die gewünschte Zahl der Tippreihen eingeben.";
inline constexpr std::string_view kGivenCountNotDigits =
    "Die Reihenanzahl darf nur aus den Ziffern 0 bis 9 bestehen.";
inline constexpr std::string_view kGivenCountTooLarge =
    "Die Reihenanzahl ist zu groß: höchstens 2147483647 Tippreihen sind möglich.";

// A guarantee other than game count down to game count - 4 right games (only a caller of the
// core can ask for one).
inline constexpr std::string_view kGuaranteeOutOfRange =
    "Die Gewinngarantie muss zwischen 0 und 4 falschen Spielen liegen.";

// A system row holding a byte that is no tip sign (only a damaged system can).
inline constexpr std::string_view kInvalidTipSign =
    "Das System enthält Tippreihen mit ungültigen Tippzeichen.";

// German quotation marks around a text the user gave.
inline constexpr std::string_view kQuoteOpen = "„";
inline constexpr std::string_view kQuoteClose = "“";
// A number field whose text is not a number; the text stands between the quotes.
inline constexpr std::string_view kNotANumberOpen = kQuoteOpen;
inline constexpr std::string_view kNotANumberClose = "“ ist kein gültiger Gleitkommawert.";

// Block list items: "1.  Min.:2  Max.:3   1__,...  zusammenhängend mindest. 1 höchst. 11".
inline constexpr std::string_view kBlockItemMin = ".  Min.:";
inline constexpr std::string_view kBlockItemMax = "  Max.:";
inline constexpr std::string_view kBlockItemRunMin = "zusammenhängend mindest. ";
inline constexpr std::string_view kBlockItemRunMax = " höchst. ";
// Block and sequence list items of or-linked (or, for blocks, unchecked) entries end so.
inline constexpr std::string_view kItemOr = " oder";

// Sequence list items: "1*1  min.1  max.2 oder".
inline constexpr std::string_view kSequenceItemMin = "  min.";
inline constexpr std::string_view kSequenceItemMax = "  max.";

// Ratio conditions: "PF2>PF1+5%".
inline constexpr std::string_view kPercentFilterShort = "PF";

// Win determination.
inline constexpr std::string_view kUnknownResult = "?";
inline constexpr std::string_view kErrorsSuffix = " Fehler";
inline constexpr std::string_view kDetailCoupon = "S:";
inline constexpr std::string_view kDetailCouponRow = " R:";

// Filter check.
inline constexpr std::string_view kFilterCheckPage = "Filtergruppe";
inline constexpr std::string_view kFilterCheckLabel = "lab_";
inline constexpr std::string_view kWrongBlocksSuffix = " falsche Blöcke";
inline constexpr std::string_view kFilterCheckHeading = "Filter: ";
inline constexpr std::string_view kFilterCheckMin = "Min";
inline constexpr std::string_view kFilterCheckMinRun = "Min. z.";
inline constexpr std::string_view kFilterCheckMax = "Max";
inline constexpr std::string_view kFilterCheckMaxRun = "Max. z.";
inline constexpr std::string_view kAllFiltersOk = "Alle Filter sind OK";
inline constexpr std::string_view kSomeFiltersFail = "Folgende Filter sind nicht erfüllt!";

// Filter display: "Sp. 9", "Sp.10"; an or-linked block's heading "3. or ".
inline constexpr std::string_view kDisplayGameShort = "Sp. ";
inline constexpr std::string_view kDisplayGameLong = "Sp.";
inline constexpr std::string_view kDisplayOr = " or ";

// Manual entry and system rebuild.
inline constexpr std::string_view kIncompleteRow =
    "Eine Reihe war unvollständig und wird nicht mit übernommen";
inline constexpr std::string_view kIncompleteRows =
    "Einige Reihen waren unvollständig und wurden nicht mit übernommen";
inline constexpr std::string_view kRebuildEmpty = "leer";
inline constexpr std::string_view kRebuildCurrentGame = "Aktuelles Spiel ";

// Coupons.
inline constexpr std::string_view kCouponFont = "arial";

// Input/output errors; the file name is put in front, the reason behind.
inline constexpr std::string_view kFileNotFound = "Die Datei wurde nicht gefunden.";
inline constexpr std::string_view kFileNotReadable = "Die Datei kann nicht gelesen werden.";
inline constexpr std::string_view kFileNotWritable = "Die Datei kann nicht geschrieben werden.";
inline constexpr std::string_view kFileDamaged = "Die Datei ist beschädigt: ";
inline constexpr std::string_view kBadPlanName =
    "Der Dateiname muss mit einem Punkt und einer dreistelligen Endung schließen (z. B. "
    "woche.TTD).";

// Why a file operation failed; each stands behind the file name as a sentence of its own.
inline constexpr std::string_view kFolderNotFound = "Der Ordner wurde nicht gefunden.";
inline constexpr std::string_view kReasonAccessDenied = "Zugriff verweigert.";
inline constexpr std::string_view kReasonDiskFull = "Kein Platz mehr auf dem Datenträger.";
inline constexpr std::string_view kReasonReadOnlyMedium = "Der Datenträger ist schreibgeschützt.";
inline constexpr std::string_view kReasonIsFolder = "Der Name bezeichnet einen Ordner.";
inline constexpr std::string_view kReasonNotAFolder = "Ein Teil des Pfades ist kein Ordner.";
inline constexpr std::string_view kReasonNameTooLong = "Der Dateiname ist zu lang.";
inline constexpr std::string_view kReasonLinkLoop =
    "Zu viele symbolische Verknüpfungen im Pfad (vielleicht eine Schleife).";
inline constexpr std::string_view kReasonTooManyOpenFiles = "Zu viele Dateien sind geöffnet.";
inline constexpr std::string_view kReasonInputOutput =
    "Ein-/Ausgabefehler beim Zugriff auf den Datenträger.";
inline constexpr std::string_view kReasonFileTooLarge = "Die Datei wird zu groß.";
inline constexpr std::string_view kReasonQuotaExceeded =
    "Das Speicherkontingent auf dem Datenträger ist erschöpft.";
inline constexpr std::string_view kReasonNoDevice = "Das Gerät ist nicht verfügbar.";
inline constexpr std::string_view kReasonFileBeingRun =
    "Die Datei wird gerade als Programm ausgeführt.";
inline constexpr std::string_view kReasonBusy = "Die Datei oder das Gerät wird gerade benutzt.";
inline constexpr std::string_view kReasonInvalid = "Der Dateiname oder der Zugriff ist ungültig.";
inline constexpr std::string_view kReasonExists = "Eine Datei dieses Namens besteht bereits.";
inline constexpr std::string_view kReasonOutOfMemory = "Nicht genügend Arbeitsspeicher.";
inline constexpr std::string_view kReasonTryAgain = "Die Datei ist gerade nicht verfügbar.";
// The system's own (English) text and number follow in brackets.
inline constexpr std::string_view kReasonOtherError = "Systemfehler";
inline constexpr std::string_view kReasonWriteProtected = "Die Datei ist schreibgeschützt.";
inline constexpr std::string_view kReasonIsDevice =
    "Der Name bezeichnet ein Gerät, keine gewöhnliche Datei.";
inline constexpr std::string_view kReasonIsPipe =
    "Der Name bezeichnet eine Pipe (FIFO), keine gewöhnliche Datei.";
inline constexpr std::string_view kReasonIsSocket =
    "Der Name bezeichnet einen Socket, keine gewöhnliche Datei.";
inline constexpr std::string_view kReasonNotRegular =
    "Der Name bezeichnet keine gewöhnliche Datei.";

}  // namespace sorvanta::texts
