#pragma once
// MovieButton: the skinned command button. Like the button movies it
// stands for, it takes a movie file (here a button style file), a
// background colour as RRGGBB text and the caption through the variable
// "btncaption", and reports a click as the command "click".
#include <QString>
#include <QWidget>

#include "controls/moviebutton/button_style.h"

namespace brindale::moviebutton {

class MovieButton : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Movie READ Movie WRITE SetMovie)
  Q_PROPERTY(QString BGColor READ BGColor WRITE SetBGColor)

 public:
  explicit MovieButton(QWidget* parent = nullptr, ButtonKind kind = ButtonKind::Command);

  // The look to fall back to when the movie file cannot be used.
  void SetKind(ButtonKind kind);
  ButtonKind Kind() const { return kind_; }

  QString Movie() const { return movie_; }
  void SetMovie(const QString& path);
  // True when the movie file gave the look; false when it fell back.
  bool UsesMovieFile() const { return fromFile_; }

  QString BGColor() const { return bgColor_; }
  void SetBGColor(const QString& rrggbb);

  // Only "btncaption" means anything to a button.
  void SetVariable(const QString& name, const QString& value);
  QString GetVariable(const QString& name) const;
  QString Caption() const { return caption_; }

  // Clicks as the user would: the command event follows.
  Q_INVOKABLE void Click();

  QSize sizeHint() const override;

 signals:
  void FSCommand(const QString& command, const QString& args);
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  ButtonState State() const;

  ButtonKind kind_;
  QString movie_;
  bool fromFile_ = false;
  ButtonStyle style_;
  QString bgColor_;
  QColor background_;
  QString caption_;
  bool hover_ = false;
  bool pressed_ = false;
};

// Makes the Enter key in an input field click the button, as the windows'
// main fields do.
void ClickOnEnter(QWidget* input, MovieButton* button);

}  // namespace brindale::moviebutton
