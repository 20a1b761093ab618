#pragma once
// The mail control's face for hosts that show it: a square in the colour of
// the control's State with a white "S". It owns nothing; the control lives
// on in core whether or not a square watches it.
#include <QColor>
#include <QPointer>
#include <QWidget>

#include "core/mail/postrider_mail.h"

namespace brindale::controls {

class PostriderStatusSquare : public QWidget {
  Q_OBJECT

 public:
  explicit PostriderStatusSquare(mail::PostriderMail& mail, QWidget* parent = nullptr);

  // 375 twips; a resize is undone.
  static constexpr int kSide = 25;
  static QColor StatusColor(mail::MailState state);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<mail::PostriderMail> mail_;
};

}  // namespace brindale::controls
