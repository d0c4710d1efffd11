#pragma once

#include <string>
#include <utility>

namespace sorvanta {

enum class MessageIcon { Information, Warning, Error, Question };

// A message the user interface shows in a box: caption, text and icon, all as the user reads them.
struct Message {
  Message() = default;
  Message(std::string caption, std::string text, MessageIcon icon = MessageIcon::Error,
          std::string detail = {})
      : caption(std::move(caption)), text(std::move(text)), icon(icon), detail(std::move(detail)) {}

  std::string caption;
  std::string text;
  MessageIcon icon = MessageIcon::Error;
  // Where the text is fixed and names no file: which file, and what was found ("bad.prd: 233
  // Bytes, kein Vielfaches von 13"). A window shows it as the box's detail; the command line
  // prints it after the text.
  std::string detail;
};

// Outcome of a core operation: success, or the message that explains the failure.
class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  static Status Fail(Message message) { return Status(std::move(message)); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const Message& message() const { return message_; }

 private:
  explicit Status(Message message) : failed_(true), message_(std::move(message)) {}
  bool failed_ = false;
  Message message_;
};

}  // namespace sorvanta
