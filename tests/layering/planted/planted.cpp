// Include lines the core include check must report (marked) or let pass.
// Never compiled: tests/layering/check_core_includes.cmake reads it.
#include <QImage>                              // forbidden
#include <QtGui/QImage>                        // forbidden
#include <qimage.h>                            // forbidden
#include "QWidget"                             // forbidden
#include <QtWidgets/QWidget>                   // forbidden
#include <QtWidgets>                           // forbidden
#include <QtGui>                               // forbidden
#include <QPainter>                            // forbidden
#include <QFont>                               // forbidden
#include <QtSvg/QSvgRenderer>                  // forbidden
#include <QSoundEffect>                        // forbidden
#include "platform/linux/linux_services.h"     // forbidden
#include "../../platform/linux/linux_sound.h"  // forbidden
#include "linux_display.h"                     // forbidden
#include "../../render/drawing.h"              // forbidden
#include "controls/skinfold/skinfold_form.h"   // forbidden
#include <QString>
#include <QtCore/QDate>
#include <QTcpSocket>
#include <QtNetwork/QHostAddress>
#include <vector>
#include "platform/system_clock.h"
#include "core/calendar/month_model.h"
