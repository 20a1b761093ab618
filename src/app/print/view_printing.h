#pragma once
// Printing one view: the print options first, then the printout on the
// chosen printer or into the chosen PDF file. The month, week and day views'
// "Print" and the month's "Save as Wallpaper" arrive here as requests.
#include "app/session/view_request_routes.h"
#include "core/print/print_options.h"
#include "render/view_printouts.h"

namespace brindale::app {

struct WindowContext;

// Puts the printout where the choice says. A PDF file that cannot be
// written is told over `owner`; a printer's failure ends the print quietly.
void PrintPrintout(const WindowContext& context, QWidget* owner, const print::PrintChoice& choice,
                   const render::Printout& printout);

// Asks for the print options over `owner`, then prints when confirmed.
void AskAndPrint(const WindowContext& context, QWidget* owner, const render::Printout& printout);

// The month view's "Save as Wallpaper" (`always`) and log out and exit (when
// the user chose it): the month the view shows, in its skin, with its notes.
void SaveShownMonthAsWallpaper(ProgramSession& session, MonthWindow& month, bool always);

void AddPrintRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
