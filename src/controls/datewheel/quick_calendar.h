#pragma once
// QuickCalendar: a small date picker of a month list, a year list, a
// "Go To Today!" link and a month grid, kept in step with each other. A
// press on a day reports Click; the host then reads GetDate.
#include <QDate>
#include <QFont>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;

namespace brindale::datewheel {

class MonthGrid;

class QuickCalendar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(int ForeColor READ ForeColor WRITE SetForeColor)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(QFont Font READ Font WRITE SetFont)
  Q_PROPERTY(short BackStyle READ BackStyle WRITE SetBackStyle)
  Q_PROPERTY(short BorderStyle READ BorderStyle WRITE SetBorderStyle)

 public:
  static constexpr int kFirstYear = 1900;
  static constexpr int kLastYear = 2100;

  explicit QuickCalendar(QWidget* parent = nullptr);

  void SetDate(const QDate& NewDate);
  QDate GetDate() const;
  // Kept for hosts that call it; the picker always shows its state.
  void Refresh() {}

  // Stored for the host and reported as changed; they do not alter the look.
  int BackColor() const { return backColor_; }
  void SetBackColor(int value);
  int ForeColor() const { return foreColor_; }
  void SetForeColor(int value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  QFont Font() const { return font_; }
  void SetFont(const QFont& value);
  short BackStyle() const { return backStyle_; }
  void SetBackStyle(short value);
  short BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(short value);

  MonthGrid* Cal() const { return cal_; }
  QComboBox* MonthList() const { return cmbMonth_; }
  QComboBox* YearList() const { return cmbYear_; }
  QLabel* TodayLink() const { return label1_; }

 signals:
  void Click();
  void DblClick();
  // Declared for hosts written against the full event set; never raised.
  void KeyDown(short KeyCode, short Shift);
  void KeyPress(short KeyAscii);
  void KeyUp(short KeyCode, short Shift);
  void MouseDown(short Button, short Shift, float x, float y);
  void MouseMove(short Button, short Shift, float x, float y);
  void MouseUp(short Button, short Shift, float x, float y);

  void PropertyChanged(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  template <typename T>
  void Store(T& field, const T& value, const char* name);
  void ListChosen();
  void GoToToday();
  void Lay();

  QWidget* picCal_ = nullptr;
  QLabel* label1_ = nullptr;
  QComboBox* cmbMonth_ = nullptr;
  QComboBox* cmbYear_ = nullptr;
  QFrame* line1_ = nullptr;
  MonthGrid* cal_ = nullptr;

  int backColor_ = 0;
  int foreColor_ = 0;
  bool enabled_ = false;
  QFont font_;
  short backStyle_ = 0;
  short borderStyle_ = 0;
};

}  // namespace brindale::datewheel
