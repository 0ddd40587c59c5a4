#pragma once
// The platform's error objects. An error ends the event handler it is raised
// in; the application shows its text (see app/application.h).
// Messages are 1251 text.
#include <exception>
#include <string>
#include <utility>

namespace platform {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A file that cannot be opened for reading: "Cannot open file "path". cause".
class EFOpenError : public Exception {
  using Exception::Exception;
};
// A file that cannot be created: "Cannot create file "path". cause".
class EFCreateError : public Exception {
  using Exception::Exception;
};
// "Stream read error" / "Stream write error".
class EReadError : public Exception {
  using Exception::Exception;
};
class EWriteError : public Exception {
  using Exception::Exception;
};
// An INI value that cannot be written: "Unable to write to path".
class EIniFileException : public Exception {
  using Exception::Exception;
};
// An operation a control refuses, such as an invalid range.
class EInvalidOperation : public Exception {
  using Exception::Exception;
};

}  // namespace platform
