#include "platform/app/one_copy.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/text/fnv1a.h"

namespace platform {
namespace {

constexpr char kMark[] = "handed files 1";

}  // namespace

std::string OneCopyName(const std::string& tool, const std::string& folder) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(folder)));
  return tool + "-" + hex;
}

std::string PackHandedFiles(const std::vector<std::string>& files) {
  std::string message(kMark, sizeof kMark);  // with its zero byte
  for (const std::string& file : files) {
    message += file;
    message += '\0';
  }
  return message;
}

std::optional<std::vector<std::string>> UnpackHandedFiles(const std::string& message) {
  const std::string mark(kMark, sizeof kMark);
  if (message.size() > kMostHandedBytes || message.compare(0, mark.size(), mark) != 0) return std::nullopt;
  if (message.back() != '\0') return std::nullopt;
  std::vector<std::string> files;
  for (size_t at = mark.size(); at < message.size();) {
    const size_t end = message.find('\0', at);
    if (end > at) files.push_back(message.substr(at, end - at));  // no empty path
    at = end + 1;
  }
  return files;
}

void OneCopyChannel::Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

OneCopyStart ClaimOrHandOver(OneCopyChannel& channel, const std::string& name,
                             const std::vector<std::string>& files) {
  const std::string message = PackHandedFiles(files);
  // A copy that closed its window may hold the claim for a moment longer;
  // about ten seconds in all before this copy runs on by itself.
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (channel.Claim(name)) return OneCopyStart::kFirst;
    if (channel.HandOver(name, message)) return OneCopyStart::kHandedOver;
    channel.Pause();
  }
  return OneCopyStart::kAlone;
}

}  // namespace platform
