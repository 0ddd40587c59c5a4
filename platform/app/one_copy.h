#pragma once
// One copy of a program per program folder: a later start in the same
// folder hands its files to the copy that runs there and ends, instead of
// running beside it. What is the same on every system lives here: the name
// the copies meet under, the form of the handed files, and the order of
// claiming and handing over; the system's means (a local socket, a window
// message) are a OneCopyChannel of the face.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The name the copies of one program in one program folder meet under:
// the tool's name and a hash of the folder (so that it stays short enough
// for any system's names), for example "Tunepack-5f0c7a9d3b2e1c48". On a
// system whose file names ignore letter case, folder comes in one case.
std::string OneCopyName(const std::string& tool, const std::string& folder);

// The handed files as one message, and back: every path (UTF-8) followed by
// a zero byte, after a mark of the form. Nothing for a message of another
// form.
std::string PackHandedFiles(const std::vector<std::string>& files);
std::optional<std::vector<std::string>> UnpackHandedFiles(const std::string& message);
// Longer messages are not taken (no start passes that many files).
inline constexpr std::uint32_t kMostHandedBytes = 4 * 1024 * 1024;

// The system's part.
class OneCopyChannel {
 public:
  virtual ~OneCopyChannel() = default;
  // Makes this copy the one that later starts hand their files to, unless
  // another copy is that already: true when this copy is it now. The test
  // and the taking are one step, so that of two copies started together
  // exactly one wins.
  virtual bool Claim(const std::string& name) = 0;
  // Hands the message to the copy that holds the claim and waits until it
  // has taken it: false when it did not (it ended or closed meanwhile).
  virtual bool HandOver(const std::string& name, const std::string& message) = 0;
};

enum class OneCopyStart {
  kFirst,      // this copy takes later starts' files
  kHandedOver, // another copy took the files: end now
  kAlone,      // neither could be done: run on without taking later starts
};

// Claims, or hands the files over, again a few times while the other copy
// is on its way out.
OneCopyStart ClaimOrHandOver(OneCopyChannel& channel, const std::string& name,
                             const std::vector<std::string>& files);

}  // namespace platform
