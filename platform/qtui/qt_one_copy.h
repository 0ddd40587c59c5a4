#pragma once
// One copy per program folder on Linux: the copy that runs listens on a
// local socket in the abstract namespace, named after the program folder
// and the user, which the system takes away with the process however it
// ends (so a copy that crashed leaves nothing behind), and which only one
// process can hold. A later start connects, hands its files and waits for
// the answer that they were taken. Either side talks only to processes of
// the same user.
#include <memory>
#include <string>
#include <vector>

#include "platform/app/one_copy.h"

class QLocalServer;

namespace platform {

class TForm;

class QtOneCopy : public OneCopyChannel {
 public:
  QtOneCopy();
  ~QtOneCopy() override;

  bool Claim(const std::string& name) override;
  bool HandOver(const std::string& name, const std::string& message) override;

  // From now on the files of later starts go to form (those that came
  // before go now), and the form's window comes to the front. Once the form
  // has closed, later starts find no copy to hand to.
  void HandTo(TForm& form);

 private:
  void Take(std::vector<std::string> files);
  void Deliver();

  std::unique_ptr<QLocalServer> server_;
  TForm* form_ = nullptr;
  std::vector<std::vector<std::string>> waiting_;
};

}  // namespace platform
