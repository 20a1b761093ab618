#pragma once
// Lets GoogleTest show QStrings (and lists of them) as text in failures.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
