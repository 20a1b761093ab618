/*
 * Builds a fixed-size notice with a text and one centred default "&OK" button. The page address is
 * worked out once from the settings when the window is built. Clicking OK asks the shell to open
 * that page and then closes the window, shell or not.
 */
#include "app/startup/download_notice_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/startup/check_window_look.h"
#include "app/startup/product_site.h"
#include "platform/shell.h"

namespace brindale::app {

DownloadNoticeWindow::DownloadNoticeWindow(const WindowContext& context, const ProgramSettings& settings,
                                           const QString& caption, const QString& text, const QString& pagePath,
                                           QWidget* parent)
    : SkinnedWindow(context, parent), page_(ProductSitePage(settings, pagePath)) {
  SetBackColor(kCheckWindowBackColor);
  SetCaption(caption);
  KeepSize();
  text_ = MakeCheckLabel(*this, QStringLiteral("lblText"));
  text_->setText(text);
  // A plain QPushButton, not a movie button, so this notice does not depend on the button movie it
  // may be reporting as broken.
  ok_ = new QPushButton(QStringLiteral("&OK"), Body());
  ok_->setObjectName(QStringLiteral("cmdOK"));
  ok_->setFont(TextFont());
  // As the default button, OK is pressed by Enter.
  ok_->setDefault(true);
  ok_->setMinimumWidth(88);

  auto* buttons = new QHBoxLayout;
  // Stretches on both sides centre the button in the row.
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addStretch();
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kCheckWindowMargins);
  column->setSpacing(14);
  column->addWidget(text_);
  column->addStretch();
  column->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &DownloadNoticeWindow::OpenPage);
  // Sized only after the text and layout are in place, so the height fits the text at the fixed
  // width.
  SizeToBody(kCheckWindowWidth);
}

QString DownloadNoticeWindow::Text() const { return text_->text(); }

void DownloadNoticeWindow::OpenPage() {
  // Without a shell service no page opens, but the window still closes.
  if (context().services.shell) context().services.shell->Open(page_);
  close();
}

}  // namespace brindale::app
