// The About window: the program title, a year line, a picture with its credit, and the author's
// name, which opens the author's web page.  Any other click or a key press closes it.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QUrl;

// Opens documents and web addresses with the desktop's default handler.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual bool open(const QUrl& url) = 0;  // false when no program could open it
};

class SystemDesktop : public Desktop {
 public:
  bool open(const QUrl& url) override;
};

// The author's web page address the program was built with; empty when none was given.
QString author_page();

// Where the help document `name` is: in the program's folder when it is there, else in the data
// folder of an installed program; the program's folder when neither has it.
QString help_document(const QString& program_dir, const QString& name);

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  // A top-level window over the parent, hidden until shown; its load step runs here.
  AboutWindow(const QString& program_title, const QString& address, Desktop& desktop,
              QWidget* parent);

  QLabel* version_label;
  QLabel* copyright_label;
  QWidget* picture_label;
  QLabel* author_caption;
  QLabel* author_link;

  void open_author_page();
  void close_and_delete();  // closes and destroys the window

 signals:
  void unloaded();  // the window is gone from now on, though deleted a little later

 protected:
  void keyPressEvent(QKeyEvent* event) override;      // Form_KeyPress
  void mousePressEvent(QMouseEvent* event) override;  // Form_MouseDown, and the clicks it closes on
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void set_up(const QString& program_title);
  QString address_;
  Desktop& desktop_;
  bool unloading_ = false;
};
