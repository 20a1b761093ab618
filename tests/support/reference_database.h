#pragma once
// The reference database (distances, states, area codes) made from the
// tables in data/milescodes/ as the build makes it, once per test program.
#include <QString>

namespace brindale::test {

QString SharedReferencePath();
// The folder of its source tables.
QString ReferenceSourceFolder();

}  // namespace brindale::test
