#include <QPushButton>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "app/base/message_boxes.h"

namespace brindale::app {
namespace {

TEST(QtMessageBoxes, BoxShowsTextTitleIconButtonsAndDefaultExactly) {
  const struct {
    Message message;
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
  } rows[] = {
      {{"Incorrect answer...", MessageIcon::Critical, "Incorrect...", MessageButtons::Ok, {}},
       "Incorrect...",
       QMessageBox::Critical,
       QMessageBox::Ok,
       QMessageBox::Ok},
      {{"Log out?", MessageIcon::Critical, "Log Out?", MessageButtons::YesNoCancel, {}},
       "Log Out?",
       QMessageBox::Critical,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Yes},
      {{"Remove backgrounds?", MessageIcon::Critical, "", MessageButtons::YesNo, MessageAnswer::No},
       "Brindale",
       QMessageBox::Critical,
       QMessageBox::Yes | QMessageBox::No,
       QMessageBox::No},
      {{"Apply?", MessageIcon::Question, "Apply Theme?", MessageButtons::YesNo, {}},
       "Apply Theme?",
       QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Yes},
      {{"Sent.", MessageIcon::Information, "Done", MessageButtons::OkCancel, MessageAnswer::Cancel},
       "Done",
       QMessageBox::Information,
       QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Cancel},
      {{"Careful", MessageIcon::Warning, "W", MessageButtons::RetryCancel, {}},
       "W",
       QMessageBox::Warning,
       QMessageBox::Retry | QMessageBox::Cancel,
       QMessageBox::Retry},
  };
  for (const auto& row : rows) {
    const auto box = MakeMessageBox(row.message, nullptr);
    SCOPED_TRACE(row.message.text.toStdString());
    EXPECT_EQ(box->text(), row.message.text);
    EXPECT_EQ(box->windowTitle(), row.title);
    EXPECT_EQ(box->icon(), row.icon);
    EXPECT_EQ(box->standardButtons(), row.buttons);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->standardButton(static_cast<QAbstractButton*>(box->defaultButton())), row.defaultButton);
  }
}

}  // namespace
}  // namespace brindale::app
