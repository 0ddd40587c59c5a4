#pragma once
// The folder separator of the system: "\" on Windows, "/" elsewhere. Paths
// that the tools build themselves use it, so that messages show a path as
// the system writes it. (Windows takes "/" too.)

namespace platform {

#ifdef _WIN32
inline constexpr char kPathDelim = '\\';
#else
inline constexpr char kPathDelim = '/';
#endif

}  // namespace platform
