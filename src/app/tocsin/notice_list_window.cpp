/*
 * Lays out the window shared by both notice lists: a wrapped explanation, a list view over the
 * window's own TextRows model, and an Acknowledge button that calls CloseSoon, at a width of 640.
 * Subclasses add lines through AddLine, which appends to the model the view shows.
 */
#include "app/tocsin/notice_list_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "app/tocsin/tocsin_look.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/skinfold/skinfold_form.h"

namespace brindale::app {
namespace {
constexpr int kWindowWidth = 640;
}

NoticeListWindow::NoticeListWindow(const WindowContext& context, const QString& frameCaption,
                                   const QString& ownerCaption, const QString& text, const char* listName,
                                   QWidget* parent)
    : SkinnedWindow(context, parent) {
  SetBackColor(kTocsinBackColor);
  SetCaption(frameCaption);
  Frame()->SetOwnerCaption(ownerCaption);

  auto* explanation = new QLabel(text, Body());
  explanation->setWordWrap(true);
  StyleText(*explanation);
  list_ = new QListView(Body());
  list_->setObjectName(QLatin1String(listName));
  // The model is a member, so it lives as long as the view. Lines appended to it appear in the
  // list straight away.
  list_->setModel(&lines_);
  list_->setMinimumHeight(160);
  // Long lines wrap rather than hide their ends past a scroll bar.
  list_->setWordWrap(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Adjust lays the items out again on resize, so wrapped lines follow the list's width.
  list_->setResizeMode(QListView::Adjust);
  auto* acknowledge = MakeButton(QStringLiteral("Acknowledge"), QStringLiteral("cmdAcknowledge"), this,
                                 &SkinnedWindow::CloseSoon, ButtonLook::BuiltIn);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(acknowledge);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(10);
  column->addWidget(explanation);
  // A stretch of 1 gives the list any extra height.
  column->addWidget(list_, 1);
  column->addLayout(buttons);
  // Sizing comes after the layout is complete, so the body's height reflects all the controls.
  SizeToBody(kWindowWidth);
}

void NoticeListWindow::AddLine(const QString& line) { lines_.Append(line); }

}  // namespace brindale::app
