// The print options window, offering two printers beside the PDF file.
#include "app/print/print_options_window.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

BRINDALE_SHOT("print_options", [](ShotFixture& f) {
  return std::make_unique<app::PrintOptionsWindow>(f.Context(), "April 2026 Month View.pdf", nullptr,
                                                   QStringList{"Office LaserJet", "Kitchen Inkjet"});
});

}  // namespace
}  // namespace brindale::shots
