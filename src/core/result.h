#pragma once

#include <string>
#include <utility>

namespace sorvanta {

enum class MessageIcon { Information, Warning, Error, Question };

// A message the user interface shows in a box: caption, text and icon, all as the user reads them.
struct Message {
  std::string caption;
  std::string text;
  MessageIcon icon = MessageIcon::Error;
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
