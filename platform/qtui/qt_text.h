#pragma once
// Conversions at the window edge: 1251 text to the widgets' Unicode (the
// paths in it with their own letters: ShownText) and back (by the rule of
// FitTo1251: é as e, 中 as "?"), and paths in the system's encoding to and
// from Qt's strings.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString ToQt(std::string_view cp1251);
std::string FromQt(const QString& text);

QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

}  // namespace platform
