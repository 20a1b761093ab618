#pragma once
// The main every benchmark program shares. A benchmark that needs a second
// process (two writers on one database, a companion program's side) starts
// its own program again as a named child; main then runs that child's
// function instead of the benchmarks.
#include <QString>
#include <QStringList>

#include "core/util/result.h"

namespace brindale::bench {

using BenchChildMain = int (*)(const QStringList& args);

struct BenchChildRegistration {
  BenchChildRegistration(const char* name, BenchChildMain run);
};

// The arguments that start this program as the child `name` with `args`
// (the program itself is QCoreApplication::applicationFilePath()).
QStringList BenchChildArguments(const QString& name, const QStringList& args);

// Stops the program when a step of a benchmark's set-up fails: a half-made
// fixture would measure something else.
void MustSucceed(const Status& status);

}  // namespace brindale::bench
