/*
 * Checks that MakeMessageBox turns a Message into a QMessageBox with its text, title, icon,
 * buttons and default button, and that a shown box is an accessibility alert whose text a reader
 * can reach. The table rows expect the product name as the title when the Message's title is
 * empty. They expect the first button of the set as the default when no answer is given, and the
 * named answer's button when one is.
 */
#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/base/message_boxes.h"

namespace brindale::app {
namespace {

// Each row pairs a Message with the box it should become; for example, the third row's empty title
// becomes "Brindale", and its answer No makes No the default instead of Yes.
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
    // Failures inside the loop are tagged with the row's text, so a broken row can be told apart
    // from the others.
    SCOPED_TRACE(row.message.text.toStdString());
    EXPECT_EQ(box->text(), row.message.text);
    EXPECT_EQ(box->windowTitle(), row.title);
    EXPECT_EQ(box->icon(), row.icon);
    EXPECT_EQ(box->standardButtons(), row.buttons);
    // An ASSERT here returns from the whole test, so a row with no default button also ends the
    // rows after it.
    ASSERT_NE(box->defaultButton(), nullptr);
    // defaultButton gives a QPushButton, and standardButton maps that widget back to its enum
    // value so it can be compared with the row.
    EXPECT_EQ(box->standardButton(static_cast<QAbstractButton*>(box->defaultButton())), row.defaultButton);
  }
}

// A screen reader says a box as it opens: the box is an alert (Qt raises
// the alert event as it shows one, which a reader hears; offscreen nobody
// listens, so the role stands for it here), and its text is there to be
// read among the box's own parts.
TEST(QtMessageBoxes, ABoxIsAnAlertWithItsText) {
  const auto box =
      MakeMessageBox({"Delete Ann's diary?", MessageIcon::Question, "Delete?", MessageButtons::YesNo, {}}, nullptr);
  box->show();
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(box.get());
  EXPECT_EQ(seen->role(), QAccessible::AlertMessage);
  QStringList texts;
  // Held in a std::function so the lambda can call itself on each child, walking the whole
  // accessible tree depth first.
  std::function<void(QAccessibleInterface*)> read = [&](QAccessibleInterface* node) {
    // Both Name and Value are collected because the box's text may surface under either one,
    // depending on which part carries it.
    texts << node->text(QAccessible::Name) << node->text(QAccessible::Value);
    for (int i = 0; i < node->childCount(); ++i) read(node->child(i));
  };
  read(seen);
  // On failure the message lists every text found, joined with bars.
  EXPECT_TRUE(texts.contains("Delete Ann's diary?")) << texts.join(" | ").toStdString();
  box->hide();
}

}  // namespace
}  // namespace brindale::app
