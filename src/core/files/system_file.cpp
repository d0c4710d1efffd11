/*
 * Loads and stores tip systems as a flat file of rows, each gameCount bytes holding 0, 1 or 2.
 * Parsing checks the length against the game count, then every byte, and only then builds the
 * TipSystem, so out is untouched on any failure. Reading loads the whole file before parsing;
 * writing hands the system's bytes to the atomic file writer.
 */
#include "core/files/system_file.h"

#include "core/files/file_access.h"
#include "core/texts.h"

namespace sorvanta {

Message GameCountMismatchMessage() {
  return Message{std::string(texts::kCaptionProblem), std::string(texts::kGameCountMismatch),
                 MessageIcon::Error};
}

Message FileGameCountMismatchMessage(const std::string& name, std::size_t length, int gameCount) {
  Message message = GameCountMismatchMessage();
  // The detail follows the German user texts, e.g. "a.sys: 30 Bytes, kein Vielfaches von 13".
  message.detail = name + ": " + std::to_string(length) + " Bytes, kein Vielfaches von " +
                   std::to_string(gameCount);
  return message;
}

Status ParseSystemFile(const std::string& name, std::span<const std::uint8_t> bytes, int gameCount,
                       TipSystem& out) {
  // A game count of 0 or below is rejected here too, which also keeps the modulo from dividing by
  // zero.
  if (gameCount <= 0 || bytes.size() % static_cast<std::size_t>(gameCount) != 0) {
    return Status::Fail(FileGameCountMismatchMessage(name, bytes.size(), gameCount));
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] > 2) {
      // Row and game are counted from 1: with 13 games, offset 27 is row 3, game 2.
      const std::size_t row = i / static_cast<std::size_t>(gameCount) + 1;
      const std::size_t game = i % static_cast<std::size_t>(gameCount) + 1;
      return Status::Fail(DamagedFileMessage(
          name, "Byte " + std::to_string(i) + " (Reihe " + std::to_string(row) + ", Spiel " +
                    std::to_string(game) + ") hat den Wert " + std::to_string(bytes[i]) +
                    "; erlaubt sind nur 0, 1 und 2."));
    }
  }
  TipSystem system(gameCount);
  system.AppendRows(bytes);
  // Assigned only after every check has passed.
  out = std::move(system);
  return Status::Ok();
}

Status ReadSystemFile(const std::string& path, int gameCount, TipSystem& out) {
  std::vector<std::uint8_t> bytes;
  if (Status s = ReadFileBytes(path, bytes); !s) return s;
  return ParseSystemFile(path, bytes, gameCount, out);
}

Status WriteSystemFile(const std::string& path, const TipSystem& system, NameMatch match) {
  return WriteFileAtomically(path, system.Bytes(), match);
}

}  // namespace sorvanta
