/*
 * Drives the main window's About and Help buttons and checks what appears. Most tests go through
 * the shared window fixture, whose recorded dialogs and desktop show which boxes and documents
 * were asked for. An About window that is closed is deleted later, so tests that close it flush
 * the deferred deletions before they open or look again. For Help, the XDG variables can be
 * pointed at a temporary folder, which decides what applications seem to be installed and so
 * whether a document opens or a box names it.
 */
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <iterator>
#include <vector>

#include "io/document_handler.h"
#include "pdf_tools.h"
#include "window_fixture.h"

namespace {

// Deletes what closing left for later, so that a closed About window is really gone.
void flush_deletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// No button is clicked first, so the About window has to have been built together with the main
// one. Positions and sizes are exact pixels: moving a widget means changing these numbers too.
TEST_F(WindowTest, About_IsLoadedHiddenAtStartUpWithItsLayout) {
  AboutWindow* a = w.existing_about();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->isHidden());
  EXPECT_TRUE(a->isWindow());
  EXPECT_EQ(a->version_label->text(), "SuDoKu 1.0.0");
  EXPECT_EQ(a->copyright_label->text(),
            QStringLiteral("Copyright © Quenbrel %1").arg(QDate::currentDate().year()));
  EXPECT_EQ(a->author_caption->text(), "Auteur");
  EXPECT_EQ(a->author_link->text(), "Quenbrel");
  EXPECT_EQ(a->picture_label->toolTip(), "Japonaise au chapeau (Lirevanne)");
  EXPECT_EQ(a->size(), QSize(546, 543));
  EXPECT_EQ(a->palette().color(QPalette::Window), qrgb(64, 64, 64));
  EXPECT_EQ(a->version_label->pos(), QPoint(208, 0));
  EXPECT_EQ(a->copyright_label->pos(), QPoint(208, 32));
  EXPECT_EQ(a->picture_label->geometry(), QRect(0, 56, 545, 443));
  EXPECT_EQ(a->author_caption->pos(), QPoint(192, 512));
  EXPECT_EQ(a->author_link->pos(), QPoint(248, 512));
  EXPECT_EQ(a->version_label->font().pointSizeF(), 20.25);
  EXPECT_EQ(a->copyright_label->font().pointSizeF(), 9);
  EXPECT_EQ(a->author_link->font().pointSizeF(), 9.75);
  EXPECT_TRUE(a->author_link->font().underline());
  EXPECT_FALSE(a->author_caption->font().underline());
  EXPECT_EQ(a->version_label->palette().color(QPalette::WindowText), qrgb(255, 255, 255));
  EXPECT_EQ(a->author_caption->palette().color(QPalette::WindowText), qrgb(224, 224, 224));
  EXPECT_EQ(a->author_link->palette().color(QPalette::WindowText), qrgb(255, 255, 255));
  // The labels end before the next one starts.
  EXPECT_LE(a->author_caption->geometry().right(), a->author_link->x());
}

TEST_F(WindowTest, About_OpensModelessOverTheWindow) {
  w.show();
  w.controls().about_button->click();
  AboutWindow* a = w.existing_about();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->isVisible());
  // The main window still takes input while About is open, so there is no active modal widget and
  // the main window stays enabled.
  EXPECT_FALSE(a->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(w.isEnabled());
  w.controls().about_button->click();  // once more: the same window, still shown
  EXPECT_EQ(w.existing_about(), a);
  EXPECT_TRUE(a->isVisible());
}

// Follows one caption through a close and a reopening. F1 gives "Author"; the window built anew
// shows "Auteur :", with its colon, although English is still in force; the next F1 or F2 replaces
// it by "Author" or "Auteur".
TEST_F(WindowTest, About_ReopenedAfterClosing_ShowsItsBuiltTextUntilTheNextLanguageKey) {
  w.handle_key(Qt::Key_F1);
  w.controls().about_button->click();
  EXPECT_EQ(w.existing_about()->author_caption->text(), "Author");
  QTest::keyClick(w.existing_about(), Qt::Key_Space);
  // The pointer is null before the deferred deletion has run: closing forgets the window at once,
  // and the object goes later.
  EXPECT_EQ(w.existing_about(), nullptr);
  flush_deletions();

  w.controls().about_button->click();
  ASSERT_NE(w.existing_about(), nullptr);
  EXPECT_TRUE(w.existing_about()->isVisible());
  EXPECT_EQ(w.existing_about()->author_caption->text(), "Auteur :");
  EXPECT_EQ(w.existing_about()->version_label->text(), "SuDoKu 1.0.0");
  w.handle_key(Qt::Key_F1);
  EXPECT_EQ(w.existing_about()->author_caption->text(), "Author");
  w.handle_key(Qt::Key_F2);
  EXPECT_EQ(w.existing_about()->author_caption->text(), "Auteur");
}

// One way of acting on an open About window, and whether that should close it.
struct CloseCase {
  const char* name;
  // Gets the window while it is still alive; the deletion that a close brings on waits until the
  // test flushes it.
  std::function<void(AboutWindow&)> act;
  bool closes;
};

const CloseCase kCloses[] = {
    {"a key", [](AboutWindow& a) { QTest::keyClick(&a, Qt::Key_Return); }, true},
    {"the background",
     [](AboutWindow& a) {
       // (10, 10) lies left of the labels, which start at x 208, and above the picture, which
       // starts at y 56, so the click lands on the window itself.
       QTest::mouseClick(&a, Qt::LeftButton, {}, {10, 10});
     },
     true},
    {"the background, right button",
     [](AboutWindow& a) {
       // Just inside the 546 by 543 window and below the picture, whose last row is 498.
       QTest::mouseClick(&a, Qt::RightButton, {}, {540, 536});
     },
     true},
    {"the picture", [](AboutWindow& a) { QTest::mouseClick(a.picture_label, Qt::LeftButton); },
     true},
    {"Label2", [](AboutWindow& a) { QTest::mouseClick(a.author_caption, Qt::LeftButton); }, true},
    {"lblCopyright", [](AboutWindow& a) { QTest::mouseClick(a.copyright_label, Qt::LeftButton); },
     true},
    {"lblVersion", [](AboutWindow& a) { QTest::mouseClick(a.version_label, Qt::LeftButton); },
     true},
    {"the close box", [](AboutWindow& a) { a.close(); }, true},
    {"the author's name", [](AboutWindow& a) { QTest::mouseClick(a.author_link, Qt::LeftButton); },
     false},
};

TEST_F(WindowTest, About_ClosesOnEveryClickAndKeyButTheAuthorsName) {
  for (const CloseCase& k : kCloses) {
    SCOPED_TRACE(k.name);
    w.controls().about_button->click();
    // A QPointer turns null when its object is destroyed, so it tells a deleted window from one
    // that is merely hidden or forgotten by the main window.
    const QPointer<AboutWindow> shown = w.existing_about();
    ASSERT_NE(shown, nullptr);
    k.act(*shown);
    flush_deletions();
    EXPECT_EQ(w.existing_about() == nullptr, k.closes);
    EXPECT_EQ(shown.isNull(), k.closes);
    if (!k.closes) {
      EXPECT_TRUE(shown->isVisible());
      // The click on the name left the window open, so it is closed by hand here and flushed, or
      // it would outlive this turn.
      shown->close_and_delete();
      flush_deletions();
    }
  }
}

TEST(AboutWindow, AuthorsName_OpensTheBuiltInAddressOrNothing) {
  // The default QString is the empty address: the click must then open nothing and still leave the
  // window up.
  for (const QString& address : {QStringLiteral("https://example.org/quenbrel/"), QString()}) {
    SCOPED_TRACE(address.toStdString());
    // Declared before the window that uses it, so it is destroyed after it.
    RecordingDesktop desktop;
    AboutWindow a(QStringLiteral("SuDoKu 1.0.0"), address, desktop, nullptr);
    a.show();
    QTest::mouseClick(a.author_link, Qt::LeftButton);
    EXPECT_TRUE(a.isVisible());
    if (address.isEmpty()) {
      EXPECT_TRUE(desktop.opened.empty());
    } else {
      ASSERT_EQ(desktop.opened.size(), 1u);
      EXPECT_EQ(desktop.opened[0], QUrl(address));
    }
  }
}

TEST_F(WindowTest, Help_OpensTheEnglishDocumentForExactlyEn) {
  const struct {
    Language language;
    const char* document;
  } cases[] = {{Language::en, "Sudoku_En.pdf"}, {Language::fr, "Sudoku_Fr.pdf"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.document);
    w.game().set_language(k.language);
    // Emptied on each turn, so that the size check counts this click alone.
    desktop.opened.clear();
    w.controls().help_button->click();
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + '/' +
                                                     QLatin1String(k.document)));
  }
  EXPECT_TRUE(dialogs.shown.empty());
  desktop.opens = false;  // no PDF viewer
  // The loop above ended in French, so English is set again to get the English message.
  w.set_language("En");
  w.controls().help_button->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("No program could open the help document: "));
  EXPECT_TRUE(dialogs.shown[0].text.endsWith("Sudoku_En.pdf"));
}

// A desktop of its own, in a temporary folder: applications and their associations are only
// those the test writes there.
class BareDesktop {
 public:
  // Saves each variable, then points it at a folder of the same name under root_, for example
  // XDG_DATA_DIRS at root_/XDG_DATA_DIRS. Build this object before the code that looks up
  // applications runs.
  BareDesktop() {
    for (const char* name : kVariables) {
      saved_.push_back(qgetenv(name));
      qputenv(name, root_.filePath(QLatin1String(name)).toUtf8());
    }
    QDir().mkpath(applications());
  }
  // saved_ has the order of kVariables, so index i puts back the right value. A variable that was
  // not set comes back empty, which the XDG rules treat as not set.
  ~BareDesktop() {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) qputenv(kVariables[i], saved_[i]);
  }
  QString applications() const { return root_.filePath("XDG_DATA_DIRS/applications"); }
  // Makes the parent folders first, since QFile does not, and replaces an existing file. The file
  // is closed on return, so the next lookup reads the full text. A failed ASSERT leaves this
  // function but not the test that called it.
  void write(const QString& path, const QByteArray& text) const {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

 private:
  static constexpr const char* kVariables[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME",
                                               "XDG_CONFIG_DIRS"};
  QTemporaryDir root_;
  std::vector<QByteArray> saved_;
};

TEST(DocumentHandlerTest, SomeInstalledApplicationMustTakeTheType) {
  const BareDesktop bare;
  EXPECT_FALSE(has_document_handler("application/pdf"));
  const QString viewer = bare.applications() + "/viewer.desktop";
  // Associations that name an application no longer installed do not count.
  bare.write(bare.applications() + "/mimeinfo.cache",
             "[MIME Cache]\napplication/pdf=viewer.desktop;\n");
  bare.write(bare.applications() + "/mimeapps.list",
             "[Default Applications]\napplication/pdf=viewer.desktop\n");
  EXPECT_FALSE(has_document_handler("application/pdf"));
  // The entry has no MimeType line: it counts through the two association files above, and stops
  // counting once they are removed.
  bare.write(viewer, "[Desktop Entry]\nType=Application\nExec=viewer %f\n");
  EXPECT_TRUE(has_document_handler("application/pdf"));  // as the cache and the list say
  QFile::remove(bare.applications() + "/mimeinfo.cache");
  QFile::remove(bare.applications() + "/mimeapps.list");
  EXPECT_FALSE(has_document_handler("application/pdf"));
  // Now the application itself claims PDF, as the second of its two types, with no association
  // file left.
  bare.write(viewer, "[Desktop Entry]\nType=Application\nMimeType=image/png;application/pdf;\n");
  EXPECT_TRUE(has_document_handler("application/pdf"));
  // The test does not create this file, so the type has to come from its name.
  EXPECT_TRUE(has_handler_for_file("/anywhere/Sudoku_Fr.pdf"));
  EXPECT_FALSE(has_document_handler("application/postscript"));
}

// With no PDF viewer installed, Help names the document instead of doing nothing to be seen.
TEST_F(WindowTest, Help_WithNoPdfHandlerNamesTheDocument) {
  // Comes before the window, so that its lookups see the empty desktop, and is destroyed after it.
  const BareDesktop bare;
  SystemDesktop system;
  // A second main window beside the fixture's own: it shares the recorded dialogs but gets
  // SystemDesktop in place of the recording one.
  MainWindow window(dialogs, clipboard, random, printer, system);
  dialogs.shown.clear();
  window.controls().help_button->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            "Aucun programme n'a pu ouvrir l'aide : " +
                help_document(QCoreApplication::applicationDirPath(), "Sudoku_Fr.pdf"));
}

// Every button, option and level the player meets is explained in the document of its language.
TEST_F(WindowTest, HelpDocuments_StandNextToTheProgramAndNameEveryControl) {
  for (const char* language : {"Fr", "En"}) {
    SCOPED_TRACE(language);
    w.set_language(QString::fromLatin1(language));
    const QString pdf =
        QStringLiteral(SUDOKU_PROGRAM_DIR "/Sudoku_%1.pdf").arg(QLatin1String(language));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = pdf_text(pdf);
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20, 22}) {
      // simplified() folds line breaks and runs of spaces into single spaces, so a caption laid
      // out over two lines can still match running text.
      const QString name = qtext(w.messages()[TextKey(index)]).simplified();
      EXPECT_TRUE(text.contains(name, Qt::CaseInsensitive)) << name.toStdString();
    }
    for (const char* key : {"F1", "F2", "Ctrl+C", "Ctrl+A", "Ctrl+Z", "Ctrl+Y"})
      EXPECT_TRUE(text.contains(QLatin1String(key))) << key;
  }
}

}  // namespace
