// Benchmarks run in the tests' pinned environment (private home and config
// folder, fixed zone and locale, offscreen Qt), so a benchmark never touches
// the real home, and under a QApplication, so those that draw or build
// controls run like the rest.
#include "bench_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <map>
#include <string>

#include "support/test_environment.h"

namespace brindale::bench {
namespace {

constexpr char kChildFlag[] = "--bench-child";

std::map<std::string, BenchChildMain>& Children() {
  static std::map<std::string, BenchChildMain> children;
  return children;
}

// A child inherits its parent's pinned environment and needs no windows.
int RunChild(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(2);
  const QString name = args.isEmpty() ? QString() : args.takeFirst();
  const auto child = Children().find(name.toStdString());
  if (child == Children().end()) {
    fprintf(stderr, "%s: no benchmark child \"%s\"\n", argv[0], qPrintable(name));
    return 2;
  }
  return child->second(args);
}

}  // namespace

BenchChildRegistration::BenchChildRegistration(const char* name, BenchChildMain run) { Children()[name] = run; }

void MustSucceed(const Status& status) {
  if (!status) qFatal("%s", qPrintable(status.error().message));
}

QStringList BenchChildArguments(const QString& name, const QStringList& args) {
  return QStringList{QString::fromLatin1(kChildFlag), name} + args;
}

}  // namespace brindale::bench

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], brindale::bench::kChildFlag) == 0) return brindale::bench::RunChild(argc, argv);
  brindale::test::PinTestEnvironment();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
